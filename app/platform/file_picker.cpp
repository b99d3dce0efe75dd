#include "app/platform/file_picker.h"

namespace kemora {

namespace {

FilePicker* g_filePicker = nullptr;

// Until the program installs its dialog: nothing is chosen.
class NoFilePicker : public FilePicker {
public:
    QCoro::Task<std::optional<QString>> pickFile(QStringList) override { co_return std::nullopt; }
};

}  // namespace

FilePicker& FilePicker::instance() {
    static NoFilePicker fallback;
    return g_filePicker ? *g_filePicker : fallback;
}

void FilePicker::install(FilePicker* picker) {
    g_filePicker = picker;
}

}  // namespace kemora
