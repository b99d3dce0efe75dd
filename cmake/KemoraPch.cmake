# Precompiled headers: the Qt, QCoro and standard headers that most files include are parsed once per
# target instead of once per batch; parsing them was a fifth to a third of every compile. Only headers
# from outside the project go in, so that editing our own headers never rebuilds a precompiled header.
# Every test executable shares one precompiled header (they are compiled with the same flags).
option(KEMORA_PCH "Precompile the common Qt and standard headers" ON)

set(kemora_pch_core
  <algorithm> <functional> <memory> <optional> <vector>
  <QByteArray> <QDateTime> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue> <QList>
  <QObject> <QPointer> <QString> <QStringList> <QTimer> <QVariant>
  <QCoro/QCoroTask>)
set(kemora_pch_ui ${kemora_pch_core}
  <QFrame> <QGridLayout> <QHBoxLayout> <QLabel> <QLineEdit> <QPainter> <QPushButton> <QScrollArea>
  <QVBoxLayout> <QWidget>)
set(kemora_pch_tests ${kemora_pch_ui}
  <QApplication> <QSignalSpy> <QTest>)

# kemora_pch(<target> core|ui|tests [REUSE_FROM <target>])
function(kemora_pch target kind)
  if(NOT KEMORA_PCH)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "REUSE_FROM" "")
  if(arg_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${arg_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${kemora_pch_${kind}})
  endif()
endfunction()
