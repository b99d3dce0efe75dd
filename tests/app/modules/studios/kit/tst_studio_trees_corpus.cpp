// Replays the studio trees fuzzer's corpus through its body as an ordinary test, and reads a few drops
// and pastes as both designers do.
#include "tests/fuzz/corpus_replay.h"
#include "tests/fuzz/fuzz_studio_trees_body.h"
#include "tests/support/test_main.h"

// File-local names live in a namespace of this file: the tests of a folder compile in batches.
namespace tst_studio_trees_corpus {

using namespace kemora;
using studios_kit::RowDrag;

// Each slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row. The slots share no state, so a row can be run alone.
class TestStudioTreesCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The slot below fetches a column named input, so the rows registered here have to carry a
    // QByteArray under that name.
    void replay_data() { fuzz::addCorpusRows({"studio_trees"}); }
    void replay() {
        QFETCH(QByteArray, input);
        // No comparison follows. A row passes when the body comes back without a crash or a
        // failure of its own.
        fuzz::feedStudioTrees(input);
    }

    void dropData_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("index");
        // An empty parent stands before the line break and the index 2 after it, so an empty
        // parent is a valid answer and not a refusal.
        QTest::newRow("the template's own list") << QByteArray("\n2") << true << QString() << 2;
        QTest::newRow("a section") << QByteArray("col\n0") << true << "col" << 0;
        // An id with a line break of its own keeps it: the row's index is after the last one.
        QTest::newRow("an id with a line break") << QByteArray("a\nb\n3") << true << "a\nb" << 3;
        // In the refused rows the parent and the index -1 are fillers: dropData returns before it
        // compares them.
        QTest::newRow("letters") << QByteArray("\nabc") << false << QString() << -1;
        QTest::newRow("a sign") << QByteArray("\n-1") << false << QString() << -1;
        QTest::newRow("a plus") << QByteArray("\n+1") << false << QString() << -1;
        QTest::newRow("spaces") << QByteArray("\n 1 ") << false << QString() << -1;
        QTest::newRow("no index") << QByteArray("col\n") << false << QString() << -1;
        QTest::newRow("no line break") << QByteArray("3") << false << QString() << -1;
        // 99999999999 is above 2147483647, the largest 32-bit int, so digits alone do not make an
        // index valid.
        QTest::newRow("past an int") << QByteArray("\n99999999999") << false << QString() << -1;
        // The bytes 0xff and 0xfe occur nowhere in UTF-8, so the drop is refused for its id
        // although the index 1 is well formed.
        QTest::newRow("no UTF-8") << QByteArray("\xff\xfe\n1") << false << QString() << -1;
    }
    void dropData() {
        QFETCH(QByteArray, data);
        QFETCH(bool, read);
        const std::optional<RowDrag> drag = studios_kit::readRowDrag(data);
        QCOMPARE(drag.has_value(), read);
        if (!drag) return;
        QTEST(drag->listParent, "parent");
        QTEST(drag->index, "index");
        // Writing the drag back must give the same bytes, which ties the reader to the writer: a
        // change to the format has to be made in both.
        QCOMPARE(studios_kit::rowDragData(*drag), data);
    }

    void moves_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("order");
        // A gap is counted in the list before the move: three items have the gaps 0 to 3. Taking a
        // from row 0 to gap 3 gives bca.
        QTest::newRow("first to the end") << 0 << 3 << "bca";
        QTest::newRow("last to the front") << 2 << 0 << "cab";
        // Gap 2 lies directly behind row 1, so b is put back where it was.
        QTest::newRow("onto its own gap") << 1 << 2 << "abc";
        // With three items, gap 4 and row 3 are out of range; the list then stays as it is.
        QTest::newRow("a gap past the end") << 0 << 4 << "abc";
        QTest::newRow("a row past the end") << 3 << 0 << "abc";
        QTest::newRow("a negative gap") << 1 << -1 << "abc";
    }
    void moves() {
        QFETCH(int, from);
        QFETCH(int, gap);
        QList<QChar> list{u'a', u'b', u'c'};
        studios_kit::moveInList(list, from, gap);
        QTEST(QString(list.constData(), list.size()), "order");
    }

    void pastes() {
        int made = 0;
        // Ids come out as n0, n1 and so on in the order they are asked for, so an id shows when
        // its node was visited.
        const auto newId = [&made]() -> QString { return QStringLiteral("n%1").arg(made++); };
        const QJsonObject column = QJsonDocument::fromJson(R"({"id":"c","type":"column","children":[
            {"id":"t1","type":"text","value":"$businessName"},{"id":"r","type":"row","children":[{"id":"t2","type":"text"}]}]})")
                                       .object();
        const std::optional<TemplateWidgetModelV2> second = studios_kit::pastedNodeV2(column, 2, newId);
        QVERIFY(second);
        // Parents are numbered before their children: c becomes n0, t1 n1, r n2 and t2 n3.
        QCOMPARE(second->id, std::optional<QString>(QStringLiteral("n0")));
        QCOMPARE(second->children->at(1).children->at(0).id, std::optional<QString>(QStringLiteral("n3")));
        QCOMPARE(second->children->at(0).value, std::optional<QString>(QStringLiteral("$businessName")));
        // Each designer takes its own generation's nodes only; the first's need an id.
        QVERIFY(!studios_kit::pastedNodeV2(column, 1, newId));
        QVERIFY(!studios_kit::pastedNodeV2(QJsonObject(), 2, newId));
        QVERIFY(!studios_kit::pastedNodeV1(column, 2, newId));
        QVERIFY(!studios_kit::pastedNodeV1(QJsonObject{{"type", "text"}}, 1, newId));
        // Starts the numbering again, so that the ids below do not depend on what the refused
        // pastes drew.
        made = 0;
        const std::optional<TemplateWidgetModel> first = studios_kit::pastedNodeV1(column, 1, newId);
        QVERIFY(first);
        // Four nodes draw four ids, one for each.
        QCOMPARE(made, 4);
        QCOMPARE(first->children.at(1).children.at(0).id, std::optional<QString>(QStringLiteral("n3")));
    }
};

// The class has its Q_OBJECT in a .cpp, so the .moc included below has to come after the class.
KEMORA_TEST_MAIN(TestStudioTreesCorpus)
}  // namespace tst_studio_trees_corpus
#include "tst_studio_trees_corpus.moc"
