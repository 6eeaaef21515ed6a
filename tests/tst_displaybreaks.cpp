#include "displaybreaks.h"
#include "documenteditor.h"
#include "unitsupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

using Sci = QsciScintillaBase;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// A minified stretch of markup of about size bytes, on one line.
QByteArray minified(qsizetype size, const QByteArray &word = "città")
{
    QByteArray line;
    for (int i = 0; line.size() < size; ++i)
        line += "<tr><td class=\"c" + QByteArray::number(i % 7) + "\">" + word + ' ' + QByteArray::number(i)
              + "</td><td><a href=\"#" + QByteArray::number(i) + "\">più</a></td></tr>";
    return line;
}

QsciScintillaBase *viewOf(DocumentEditor &editor)
{
    return editor.findChild<QsciScintillaBase *>();
}

QByteArray shownBytes(DocumentEditor &editor)
{
    QsciScintillaBase *view = viewOf(editor);
    const long length = view->SendScintilla(Sci::SCI_GETLENGTH);
    return QByteArray(reinterpret_cast<const char *>(view->SendScintilla(Sci::SCI_GETCHARACTERPOINTER)), length);
}

// The character offset of the first line feed shown within the first long line.
int firstCut(DocumentEditor &editor, const QByteArray &prefix)
{
    const QByteArray shown = shownBytes(editor);
    return int(QString::fromUtf8(shown.left(shown.indexOf('\n', prefix.size()))).size());
}

// The document offsets before which the editor shows a line feed the text does not hold.
std::vector<qsizetype> cutOffsets(DocumentEditor &editor)
{
    const QByteArray shown = shownBytes(editor);
    const QByteArrayView text = editor.utf8();
    std::vector<qsizetype> cuts;
    for (qsizetype at = 0, offset = 0; at < shown.size(); ++at) {
        if (offset < text.size() && shown[at] == text[offset])
            ++offset;
        else
            cuts.push_back(offset);
    }
    return cuts;
}

QByteArray textOf(QsciScintillaBase *view)
{
    const long length = view->SendScintilla(Sci::SCI_GETLENGTH);
    return QByteArray(reinterpret_cast<const char *>(view->SendScintilla(Sci::SCI_GETCHARACTERPOINTER)), length);
}

// A key as the user types it, its character given as the text of the event.
void typeKey(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

} // namespace

class DisplayBreaksTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void placesCuts_data();
    void placesCuts();
    void historyOutOfStepPutsNoCutBack();
    void editorKeepsCutsOutOfTheText_data();
    void editorKeepsCutsOutOfTheText();
    void offsetsSkipTheCuts_data();
    void offsetsSkipTheCuts();
    void componentCopyLeavesCutsOut();
    void keysAtCutsAndUndo_data();
    void keysAtCutsAndUndo();
    void pastedLongLineIsCut_data();
    void pastedLongLineIsCut();
    void newTextDropsTheCuts();
    void editsMatchThePlainComponent_data();
    void editsMatchThePlainComponent();
    void lineBreakTypedBeforeACut();
    void wordDeletedAcrossEmptyLines_data();
    void wordDeletedAcrossEmptyLines();
    void offsetsAfterLineBreaksMeet_data();
    void offsetsAfterLineBreaksMeet();

private:
    std::unique_ptr<QTemporaryDir> config;
    QTemporaryDir files;
};

void DisplayBreaksTest::initTestCase()
{
    config = TestSupport::isolateFolders();
}

void DisplayBreaksTest::placesCuts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("kind");   // what comes at each cut; "none" for no cuts
    const qsizetype limit = DisplayBreaks::longLine;
    QByteArray shortLines;
    while (shortLines.size() < 3 * limit)
        shortLines += "<P>una riga di testo</P>\r\n";
    QByteArray shortCrLines;
    while (shortCrLines.size() < 3 * limit)
        shortCrLines += "<P>riga</P>\r";
    QTest::newRow("ordinary lines") << shortLines << "none";
    QTest::newRow("lines ended by CR") << shortCrLines << "none";
    QTest::newRow("exactly the limit") << QByteArray(limit, 'x') + "\r\n" + QByteArray(limit, 'y') << "none";
    QTest::newRow("one over the limit") << QByteArray(limit + 1, 'x') << "any";
    QTest::newRow("tags") << "<HTML>\r\n" + minified(200000) + "\r\n</HTML>\r\n" << "tags";
    QTest::newRow("long line ended by CR") << "a\r" + minified(100000) + "\rb" << "tags";
    QTest::newRow("between lines of LF") << "a\n" + minified(50000) + "\n\n" + minified(50000) + "\nz" << "tags";
    QByteArray words;
    while (words.size() < 2 * limit)
        words += "parola ";
    QTest::newRow("spaces") << words << "space";
    QByteArray accents;
    while (accents.size() < 2 * limit)
        accents += "èàù€";
    QTest::newRow("accented letters") << accents << "any";
}

void DisplayBreaksTest::placesCuts()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, kind);
    const std::vector<qsizetype> cuts = DisplayBreaks::place(text);
    QCOMPARE(cuts.empty(), kind == QLatin1String("none"));
    for (size_t i = 0; i < cuts.size(); ++i) {
        const qsizetype cut = cuts[i];
        QVERIFY(cut > 0 && cut < text.size());
        if (i > 0)
            QVERIFY(cut > cuts[i - 1]);
        QVERIFY(!QByteArrayView("\r\n").contains(text[cut - 1]));
        QVERIFY(!QByteArrayView("\r\n").contains(text[cut]));
        QVERIFY((static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80);   // not inside a character
        if (kind == QLatin1String("tags"))
            QVERIFY2(text[cut - 1] == '>' && text[cut] == '<', qPrintable(QString::number(cut)));
        if (kind == QLatin1String("space"))
            QCOMPARE(text[cut - 1], ' ');
    }
    std::vector<qsizetype> positions = cuts;
    const QByteArray shown = DisplayBreaks::withBreaks(text, positions);
    QCOMPARE(shown.size(), text.size() + qsizetype(cuts.size()));
    for (const qsizetype position : positions)
        QCOMPARE(shown[position], '\n');
    // Every line shown is short enough; a line that was cut is in pieces of the set length.
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= shown.size(); ++i) {
        if (i < shown.size() && shown[i] != '\n' && shown[i] != '\r')
            continue;
        const bool cutHere = std::binary_search(positions.begin(), positions.end(), i);
        QVERIFY(i - lineStart <= (cutHere ? DisplayBreaks::maxPieceLength : DisplayBreaks::longLine));
        lineStart = i + 1;
    }
    DisplayBreaks breaks;
    breaks.reset(positions);
    QCOMPARE(breaks.stripped(shown), text);
    QCOMPARE(breaks.stripped(QByteArrayView(shown).sliced(1), 1), text.sliced(1));
}

// Should the undo history ever be out of step, a cut is not put back where a character of the
// text may be: a line feed too many can be seen and deleted, a character lost cannot.
void DisplayBreaksTest::historyOutOfStepPutsNoCutBack()
{
    using Origin = DisplayBreaks::Origin;
    DisplayBreaks breaks;
    breaks.reset({10, 20});
    QVERIFY(breaks.deleted(8, 4, Origin::User));         // takes the cut at 10
    QCOMPARE(breaks.positions(), std::vector<qsizetype>{16});
    QVERIFY(!breaks.inserted(30, 4, Origin::Undo));      // not the deletion just made
    QCOMPARE(breaks.positions(), std::vector<qsizetype>{16});
    QVERIFY(!breaks.inserted(8, 4, Origin::Undo));       // nor anything after it
    QCOMPARE(breaks.positions(), std::vector<qsizetype>{20});
    // In step, the same deletion comes back with its cut.
    breaks.reset({10, 20});
    QVERIFY(breaks.deleted(8, 4, Origin::User));
    QVERIFY(breaks.inserted(8, 4, Origin::Undo));
    QCOMPARE(breaks.positions(), (std::vector<qsizetype>{10, 20}));
    // A position that holds no line feed is never taken for a cut.
    QCOMPARE(breaks.dropUnless([](qsizetype position) { return position == 20; }), 1);
    QCOMPARE(breaks.positions(), std::vector<qsizetype>{20});
}

void DisplayBreaksTest::editorKeepsCutsOutOfTheText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    const QByteArray line = minified(150000);
    const QByteArray utf8 = "<HTML>\r\n" + line + "\r\n<P>fine</P>\r\n" + line + "</HTML>";
    QTest::newRow("utf8") << utf8 << QString::fromUtf8(utf8);
    QByteArray latin = minified(100000, "citt\xE0");
    latin.replace("più", "pi\xF9");
    QTest::newRow("windows-1252") << "<HTML>\r\n" + latin << QString::fromLatin1("<HTML>\r\n" + latin);
    const QByteArray big = "<HTML>\n" + minified(400000) + "\n" + minified(200000);   // loaded by pieces
    QTest::newRow("loaded by pieces") << big << QString::fromUtf8(big);
}

void DisplayBreaksTest::editorKeepsCutsOutOfTheText()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    const QString in = files.filePath(QStringLiteral("in.html"));
    const QString out = files.filePath(QStringLiteral("out.html"));
    writeBytes(in, file);
    DocumentEditor editor;
    QSignalSpy noted(&editor, &DocumentEditor::displayBreaksChanged);
    QCOMPARE(editor.loadFile(in), std::nullopt);
    QVERIFY(editor.hasDisplayBreaks());
    QCOMPARE(noted.count(), 1);
    QCOMPARE(editor.text(), text);
    QsciScintillaBase *view = viewOf(editor);
    QVERIFY(view->SendScintilla(Sci::SCI_GETLINECOUNT) > text.count(u'\n') + 20);
    // The line below a cut carries the symbol that says so; a line of the text does not.
    QCOMPARE(view->SendScintilla(Sci::SCI_MARKERGET, 0) & 1, 0);
    QCOMPARE(view->SendScintilla(Sci::SCI_MARKERGET, 2) & 1, 1);
    QCOMPARE(editor.selStart(), 0);
    editor.setSelLength(DocumentEditor::selectAllLength);
    QCOMPARE(editor.selLength(), text.size());
    QCOMPARE(editor.selText(), text);
    QCOMPARE(editor.saveFile(out).status, DocumentEditor::SaveStatus::Saved);
    QCOMPARE(readBytes(out), file);
}

void DisplayBreaksTest::offsetsSkipTheCuts_data()
{
    QTest::addColumn<int>("fromCut");   // where "X" goes, from the first cut
    QTest::newRow("before the cut") << -1;
    QTest::newRow("at the cut") << 0;
    QTest::newRow("after the cut") << 1;
    QTest::newRow("far after") << 5000;
}

void DisplayBreaksTest::offsetsSkipTheCuts()
{
    QFETCH(int, fromCut);
    const QByteArray prefix = "<P>è</P>\r\n";
    const QString original = QString::fromUtf8(prefix + minified(100000) + "\r\n<P>fine</P>");
    DocumentEditor editor;
    editor.setText(original);
    QVERIFY(editor.hasDisplayBreaks());
    const int cut = firstCut(editor, prefix);
    QVERIFY(cut > int(prefix.size()) + int(DisplayBreaks::pieceLength) / 2);   // well inside the long line
    const int at = cut + fromCut;
    editor.setSelStart(at);
    QCOMPARE(editor.selStart(), at);
    editor.setSelLength(6);
    QCOMPARE(editor.selLength(), 6);
    QCOMPARE(editor.selText(), original.mid(at, 6));
    editor.setSelStart(at);
    editor.setSelText(QStringLiteral("X"));
    QCOMPARE(editor.selStart(), at + 1);
    QString expected = original;
    expected.insert(at, u'X');
    QCOMPARE(editor.text(), expected);
    // A selection across the cut is replaced as the text it covers.
    editor.setSelStart(cut - 3);
    editor.setSelLength(7);
    editor.setSelText(QStringLiteral("<B>"));
    expected.replace(cut - 3, 7, QStringLiteral("<B>"));
    QCOMPARE(editor.text(), expected);
}

void DisplayBreaksTest::componentCopyLeavesCutsOut()
{
    const QByteArray prefix = "<P>\r\n";
    const QString original = QString::fromUtf8(prefix + minified(60000));
    DocumentEditor editor;
    editor.setText(original);
    const int cut = firstCut(editor, prefix);
    editor.setSelStart(cut - 3);
    editor.setSelLength(7);
    // The component's own copy key, as its menu and drags do.
    QTest::keyClick(viewOf(editor), Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), original.mid(cut - 3, 7));
}

void DisplayBreaksTest::keysAtCutsAndUndo_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<int>("seed");
    const QByteArray prefix = "<HTML>\r\n";
    const QString cut = QString::fromUtf8(prefix + minified(40000) + "\r\n" + minified(40000) + "\r\n</HTML>");
    QString plain = QStringLiteral("<HTML>\r\n");
    for (int i = 0; i < 300; ++i)
        plain += QStringLiteral("<P>riga %1 perché</P>\r\n").arg(i);
    QTest::newRow("opened with cuts") << cut << 2026;
    QTest::newRow("opened with cuts, other edits") << cut << 7;
    QTest::newRow("cuts come with pastes") << plain << 2026;
}

// Keys that delete the line feeds shown, typing beside them, commands, pastes of long lines,
// then undo and redo all the way: no state may ever show a cut as a line break of the text.
void DisplayBreaksTest::keysAtCutsAndUndo()
{
    QFETCH(QString, original);
    QFETCH(int, seed);
    const QString longPiece = QString::fromUtf8(minified(DisplayBreaks::longLine + 5000));
    DocumentEditor editor;
    editor.setText(original);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.giveFocus();
    QsciScintillaBase *view = viewOf(editor);
    QRandomGenerator random(seed);
    QStringList history{original};
    const auto separateStep = [&] {   // the next edit is an undo step of its own
        view->SendScintilla(Sci::SCI_BEGINUNDOACTION);
        view->SendScintilla(Sci::SCI_ENDUNDOACTION);
    };
    const auto edit = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const QString before = editor.text();
            const QByteArray shownBefore = shownBytes(editor);
            int at = int(random.bounded(before.size() + 1));
            if (at > 0 && at < before.size() && before[at - 1] == u'\r' && before[at] == u'\n')
                --at;   // not inside a line break: the editor takes such an offset as its start
            QString expected = before;
            switch (random.bounded(8)) {
            case 0: {
                static const QString pieces[] = {"a", "è", "<P>", "\r\n"};
                const QString piece = pieces[random.bounded(4)];
                editor.setSelStart(at);
                editor.setSelText(piece);
                expected.insert(at, piece);
                QCOMPARE(editor.text(), expected);
                break;
            }
            case 1: {
                const int length = 1 + int(random.bounded(300));
                editor.setSelStart(at);
                editor.setSelLength(length);
                editor.setSelText(QString());
                expected.remove(at, length);
                QCOMPARE(editor.text(), expected);
                break;
            }
            case 2:
            case 3:
                // A long line pasted, by the program's command or by the component's key.
                if (random.bounded(4) != 0)
                    break;
                editor.setSelStart(at);
                if (random.bounded(2) == 0) {
                    editor.setSelText(longPiece);
                } else {
                    QGuiApplication::clipboard()->setText(longPiece);
                    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
                }
                QVERIFY(editor.hasDisplayBreaks());
                expected.insert(at, longPiece);
                QCOMPARE(editor.text(), expected);
                break;
            default: {
                // At the start or the end of the line shown, where the cuts are.
                editor.setSelStart(at);
                const bool atStart = random.bounded(2) == 0;
                QTest::keyClick(view, atStart ? Qt::Key_Home : Qt::Key_End);
                const int caret = editor.selStart();
                if (random.bounded(3) == 0) {
                    QTest::keyClick(view, Qt::Key_Z, Qt::NoModifier);
                    QString typed = before;
                    QCOMPARE(editor.text(), typed.insert(caret, u'z'));
                } else {
                    QTest::keyClick(view, atStart ? Qt::Key_Backspace : Qt::Key_Delete);
                    // Either a cut went, and the text is as it was, or one character or line
                    // break of the text beside the caret.
                    const QString after = editor.text();
                    const int gone = int(before.size() - after.size());
                    QVERIFY(gone >= 0 && gone <= 2);
                    const int from = atStart ? editor.selStart() : caret;
                    QCOMPARE(after, QString(before).remove(from, gone));
                }
                break;
            }
            }
            if (shownBytes(editor) != shownBefore)
                history << editor.text();
            // Typing and deleting by keys may also run together into one undo step.
            if (random.bounded(3) != 0)
                separateStep();
        }
    };
    // Undoing or redoing all the way passes through recorded states only, in their order.
    const auto walk = [&](bool undo, const QStringList &states) {
        qsizetype index = states.size() - 1;
        const int message = undo ? Sci::SCI_CANUNDO : Sci::SCI_CANREDO;
        while (view->SendScintilla(message)) {
            QTest::keyClick(view, undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
            const QString now = editor.text();
            while (index > 0 && states.at(index) != now)
                --index;
            QVERIFY2(states.at(index) == now, "a state that was never there");
        }
        QCOMPARE(editor.text(), states.first());
    };
    edit(150);
    QVERIFY(history.size() > 100);
    const QString final = editor.text();
    walk(true, history);
    QStringList forward = history;
    std::reverse(forward.begin(), forward.end());
    walk(false, forward);
    QCOMPARE(editor.text(), final);
    // Half way back, then new edits: the redo history goes, the rest stays right.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    const QString middle = editor.text();
    const qsizetype kept = history.lastIndexOf(middle);
    QVERIFY(kept > 0);
    history = history.first(kept + 1);
    edit(60);
    QVERIFY(!view->SendScintilla(Sci::SCI_CANREDO));
    walk(true, history);
    QCOMPARE(editor.text(), original);
    const QString out = files.filePath(QStringLiteral("undone.html"));
    QCOMPARE(editor.saveFile(out).status, DocumentEditor::SaveStatus::Saved);
    QCOMPARE(readBytes(out), original.toUtf8());
}

void DisplayBreaksTest::newTextDropsTheCuts()
{
    DocumentEditor editor;
    QSignalSpy noted(&editor, &DocumentEditor::displayBreaksChanged);
    editor.setText(QString::fromUtf8(minified(100000)));
    QVERIFY(editor.hasDisplayBreaks());
    editor.setText(QStringLiteral("<P>corta</P>\n"));
    QVERIFY(!editor.hasDisplayBreaks());
    QCOMPARE(noted.count(), 2);
    QCOMPARE(editor.text(), QStringLiteral("<P>corta</P>\n"));
    QCOMPARE(viewOf(editor)->SendScintilla(Sci::SCI_MARKERGET, 0), 0);
}

void DisplayBreaksTest::pastedLongLineIsCut_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("program's paste") << false;
    QTest::newRow("component's paste") << true;
}

void DisplayBreaksTest::pastedLongLineIsCut()
{
    QFETCH(bool, byKey);
    const QString original = QStringLiteral("<P>uno</P>\r\n<P>due</P>\r\n");
    // The page to paste has other line breaks: they become the document's.
    const QString pasted = QString::fromUtf8("<B>\n" + minified(100000) + "\n</B>");
    QString expected = original;
    expected.insert(12, QString(pasted).replace(u'\n', QStringLiteral("\r\n")));
    DocumentEditor editor;
    editor.setText(original);
    QSignalSpy noted(&editor, &DocumentEditor::displayBreaksChanged);
    editor.setSelStart(12);
    if (byKey) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(viewOf(editor), Qt::Key_V, Qt::ControlModifier);
    } else {
        editor.setSelText(pasted);
    }
    QVERIFY(editor.hasDisplayBreaks());
    QCOMPARE(noted.count(), 1);
    QCOMPARE(editor.text(), expected);
    QsciScintillaBase *view = viewOf(editor);
    QVERIFY(view->SendScintilla(Sci::SCI_GETLINECOUNT) > 20);
    for (long line = 0; line < view->SendScintilla(Sci::SCI_GETLINECOUNT); ++line)
        QVERIFY(view->SendScintilla(Sci::SCI_LINELENGTH, line) <= DisplayBreaks::maxPieceLength + 1);
    QCOMPARE(editor.selStart(), 12 + int(expected.size() - original.size()));
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.text(), original);
    QVERIFY(!editor.hasDisplayBreaks());
    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(editor.text(), expected);
    QVERIFY(editor.hasDisplayBreaks());
    QCOMPARE(noted.count(), 3);
}

void DisplayBreaksTest::editsMatchThePlainComponent_data()
{
    QTest::addColumn<QByteArray>("eol");
    QTest::addColumn<int>("seed");
    const std::pair<const char *, QByteArray> kinds[] = {{"LF", "\n"}, {"CR LF", "\r\n"}, {"CR", "\r"}};
    for (const auto &[name, eol] : kinds)
        for (const int seed : {1, 2, 3, 4, 5})
            QTest::newRow(qPrintable(QStringLiteral("%1, seed %2").arg(QLatin1String(name)).arg(seed))) << eol << seed;
}

// Random edits where the long lines are cut, each made both in the editor and in a bare
// component holding the same text without cuts, by the same keys and commands at the same
// place of the text: the texts, the selections, the lines and what goes to the clipboard must
// come out the same at every step.
void DisplayBreaksTest::editsMatchThePlainComponent()
{
    QFETCH(QByteArray, eol);
    QFETCH(int, seed);
    const QList<QByteArray> lines{"<HTML>", "<P>uno \xc3\xa8</P>", "", "   ", "", "", minified(40000), "",
                                  "\t<B>due</B>", "", "", minified(36000, "pi\xc3\xb9"), "", "", "</HTML>"};
    const QByteArray original = lines.join(eol);
    const QString path = files.filePath(QStringLiteral("random.html"));
    writeBytes(path, original);
    DocumentEditor editor;
    QCOMPARE(editor.loadFile(path), std::nullopt);
    QVERIFY(editor.hasDisplayBreaks());
    // The plain component neither completes nor indents what is typed.
    editor.setCompletion(false);
    editor.setAutoIndent(false);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.giveFocus();
    QsciScintillaBase *view = viewOf(editor);

    QsciScintilla plain;
    plain.setUtf8(true);
    plain.setEolMode(eol == "\n" ? QsciScintilla::EolUnix : eol == "\r" ? QsciScintilla::EolMac : QsciScintilla::EolWindows);
    plain.SendScintilla(Sci::SCI_APPENDTEXT, original.size(), original.constData());
    plain.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);

    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *text;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // The keys that make or take line breaks come twice as often.
    const Key keys[] = {
        {Qt::Key_A, {}, "a"}, {Qt::Key_Greater, {}, ">"}, {Qt::Key_Egrave, {}, "\xc3\xa8"},
        {Qt::Key_Return, {}, "\r"}, {Qt::Key_Backspace, {}, ""}, {Qt::Key_Delete, {}, ""},
        {Qt::Key_Return, {}, "\r"}, {Qt::Key_Backspace, {}, ""}, {Qt::Key_Delete, {}, ""},
        {Qt::Key_Backspace, ctrl, ""}, {Qt::Key_Delete, ctrl, ""}, {Qt::Key_Backspace, ctrl, ""},
        {Qt::Key_Delete, ctrl, ""}, {Qt::Key_Backspace, ctrlShift, ""},
        {Qt::Key_Delete, ctrlShift, ""}, {Qt::Key_D, ctrl, ""}, {Qt::Key_L, ctrl, ""}, {Qt::Key_L, ctrlShift, ""},
        {Qt::Key_T, ctrl, ""}, {Qt::Key_T, ctrlShift, ""}, {Qt::Key_U, ctrl, ""}, {Qt::Key_U, ctrlShift, ""},
        {Qt::Key_Tab, {}, "\t"}, {Qt::Key_Backtab, Qt::ShiftModifier, ""},
    };
    const QString pieces[] = {"x", "\u00e8", "\n", "\r\n", "<B>", "", "a\rb"};
    const QString longPiece = QString::fromUtf8(minified(DisplayBreaks::longLine + 3000));
    const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QString sentinel = QStringLiteral("appunti");

    QRandomGenerator random{quint32(seed)};
    QStringList log;
    int crBeforeCut = 0;
    for (int step = 0; step < 300; ++step) {
        const QByteArray text = textOf(&plain);
        QCOMPARE(editor.utf8(), QByteArrayView(text));
        // A place in the text, most often beside a cut or a line's start; not inside a
        // character nor a line break.
        const std::vector<qsizetype> cuts = cutOffsets(editor);
        std::vector<qsizetype> lineStarts;
        for (qsizetype at = 1; at < text.size(); ++at)
            if (text[at - 1] == '\n' || (text[at - 1] == '\r' && text[at] != '\n'))
                lineStarts.push_back(at);
        const auto valid = [&](qsizetype at) {
            at = std::clamp<qsizetype>(at, 0, text.size());
            while (at > 0 && at < text.size()
                   && ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80 || (text[at - 1] == '\r' && text[at] == '\n')))
                --at;
            return at;
        };
        for (const qsizetype cut : cuts)
            crBeforeCut += cut > 0 && text[cut - 1] == '\r';
        // The first edit is a line break typed at the end of a line shown cut, just before
        // the cut.
        const bool first = step == 0;
        const int near = first ? 0 : random.bounded(6);
        const std::vector<qsizetype> &places = near < 3 ? cuts : lineStarts;
        qsizetype start = near < 5 && !places.empty()
            ? places[random.bounded(int(places.size()))] + (first ? 0 : random.bounded(-3, 4))
            : random.bounded(int(text.size()) + 1);
        start = valid(start);
        const int spread = first ? 0 : random.bounded(10);
        qsizetype end = valid(spread < 6 ? start : start + (spread < 9 ? random.bounded(1, 40) : random.bounded(40, 700)));
        end = std::max(start, end);
        if (first || random.bounded(3) == 0) {   // by characters
            const int first = int(QString::fromUtf8(text.left(start)).size());
            const int length = int(QString::fromUtf8(text.sliced(start, end - start)).size());
            editor.setSelStart(first);
            editor.setSelLength(length);
            QCOMPARE(editor.selStart(), first);
            QCOMPARE(editor.selLength(), length);
        } else {
            editor.selectBytes(start, end);
        }
        QCOMPARE(editor.selectionBytes(), (std::pair<qsizetype, qsizetype>(start, end)));
        if (start == end && !first && random.bounded(3) == 0) {
            // At the end of the line shown, where a cut may follow.
            QTest::keyClick(view, Qt::Key_End);
            std::tie(start, end) = editor.selectionBytes();
        }
        plain.SendScintilla(Sci::SCI_SETSEL, start, end);

        const int kind = first ? 0 : random.bounded(20);
        const bool undoing = kind >= 18;
        QString done;
        QGuiApplication::clipboard()->setText(sentinel);
        if (kind < 12) {
            const Key &key = keys[first ? 3 : random.bounded(int(std::size(keys)))];   // 3: Return
            done = QKeySequence(key.modifiers | key.key).toString();
            if (key.modifiers == ctrl && (key.key == Qt::Key_Backspace || key.key == Qt::Key_Delete)
                && !lineStarts.empty() && random.bounded(2) == 0) {
                // A word deleted from a line's start or end, across the line breaks beside it.
                start = lineStarts[random.bounded(int(lineStarts.size()))];
                if (key.key == Qt::Key_Delete)
                    start -= start >= 2 && text[start - 1] == '\n' && text[start - 2] == '\r' ? 2 : 1;
                end = start;
                editor.selectBytes(start, end);
                plain.SendScintilla(Sci::SCI_SETSEL, start, end);
            }
            const QString keyText = QString::fromUtf8(key.text);
            const qsizetype shownBefore = shownBytes(editor).size();
            typeKey(view, key.key, key.modifiers, keyText);
            const QString editorClipboard = QGuiApplication::clipboard()->text();
            // Deleting a line feed that is only shown changes what is shown, not the text.
            if (key.modifiers == Qt::NoModifier && (key.key == Qt::Key_Backspace || key.key == Qt::Key_Delete)
                && start == end && editor.utf8() == QByteArrayView(text) && shownBytes(editor).size() == shownBefore - 1) {
                // A step to undo in the editor: one that changes nothing in the plain component.
                done += QStringLiteral(" (a cut)");
                plain.SendScintilla(Sci::SCI_BEGINUNDOACTION);
                plain.SendScintilla(Sci::SCI_INSERTTEXT, 0UL, "#");
                plain.SendScintilla(Sci::SCI_DELETERANGE, 0UL, 1L);
                plain.SendScintilla(Sci::SCI_ENDUNDOACTION);
                plain.SendScintilla(Sci::SCI_SETSEL, editor.selectionBytes().first, editor.selectionBytes().second);
            } else {
                QGuiApplication::clipboard()->setText(sentinel);
                typeKey(&plain, key.key, key.modifiers, keyText);
                QCOMPARE(editorClipboard, QGuiApplication::clipboard()->text());
            }
        } else if (kind < 17) {
            const QString piece = random.bounded(12) == 0 ? longPiece : pieces[random.bounded(int(std::size(pieces)))];
            done = QStringLiteral("testo ") + QString::number(piece.size());
            editor.setSelText(piece);
            plain.replaceSelectedText(QString(piece).replace(lineBreak, QString::fromLatin1(eol)));
        } else if (kind < 18) {
            const int line = 1 + random.bounded(editor.lineCount() + 1);
            done = QStringLiteral("riga ") + QString::number(line);
            editor.goToLine(line);
            plain.SendScintilla(Sci::SCI_GOTOLINE, std::min(line, editor.lineCount()) - 1);
        } else {
            const bool undo = kind == 18;
            done = undo ? QStringLiteral("annulla") : QStringLiteral("ripeti");
            typeKey(&plain, undo ? Qt::Key_Z : Qt::Key_Y, ctrl);
            typeKey(view, undo ? Qt::Key_Z : Qt::Key_Y, ctrl);
        }
        // Each edit is a step of its own to undo, in both.
        for (QsciScintillaBase *component : {view, static_cast<QsciScintillaBase *>(&plain)}) {
            component->SendScintilla(Sci::SCI_BEGINUNDOACTION);
            component->SendScintilla(Sci::SCI_ENDUNDOACTION);
        }
        log << QStringLiteral("%1: %2 at %3..%4").arg(step).arg(done).arg(start).arg(end);
        const QByteArray after = textOf(&plain);
        const auto where = [&] {
            qsizetype first = 0;
            const QByteArrayView now = editor.utf8();
            while (first < after.size() && first < now.size() && after[first] == now[first])
                ++first;
            return (log.mid(std::max<qsizetype>(0, log.size() - 4)).join(u"; ")
                    + QStringLiteral(" | selection: plain %1..%2, editor %3..%4")
                          .arg(plain.SendScintilla(Sci::SCI_GETSELECTIONSTART))
                          .arg(plain.SendScintilla(Sci::SCI_GETSELECTIONEND))
                          .arg(editor.selectionBytes().first)
                          .arg(editor.selectionBytes().second)
                    + QStringLiteral(" | first difference at %1: plain %2, editor %3")
                          .arg(first)
                          .arg(QString::fromLatin1(after.mid(first - 8, 24).toPercentEncoding()),
                               QString::fromLatin1(now.sliced(std::max<qsizetype>(0, first - 8)).first(
                                   std::min<qsizetype>(24, now.size() - std::max<qsizetype>(0, first - 8))).toByteArray().toPercentEncoding())))
                .toUtf8();
        };
        QVERIFY2(editor.utf8() == QByteArrayView(after), where().constData());
        const std::pair<qsizetype, qsizetype> selection(plain.SendScintilla(Sci::SCI_GETSELECTIONSTART),
                                                        plain.SendScintilla(Sci::SCI_GETSELECTIONEND));
        QCOMPARE(editor.lineCount(), int(plain.SendScintilla(Sci::SCI_GETLINECOUNT)));
        // Undoing puts the caret at the start of what it took back, which the editor may have
        // made as a change of another stretch of the same bytes: there the carets are put
        // together again.
        if (undoing)
            plain.SendScintilla(Sci::SCI_SETSEL, editor.selectionBytes().first, editor.selectionBytes().second);
        QVERIFY2(editor.selectionBytes() == selection || undoing, where().constData());
        QCOMPARE(editor.caretLine(), int(plain.SendScintilla(Sci::SCI_LINEFROMPOSITION,
                                                             plain.SendScintilla(Sci::SCI_GETCURRENTPOS))) + 1);
        const int caret = int(QString::fromUtf8(after.left(plain.SendScintilla(Sci::SCI_GETCURRENTPOS))).size());
        QCOMPARE(editor.selStart() + editor.selLength(), caret);
    }
    if (eol == "\r")
        QVERIFY(crBeforeCut > 0);   // the edits did bring a line break of the text beside a cut
}

// In a page of CR line breaks, a line break typed at the end of a line shown cut comes just
// before the cut, which the component then takes for the LF of a CR LF: the line after it is
// still a line of its own, the one the caret is on and the one line commands take.
void DisplayBreaksTest::lineBreakTypedBeforeACut()
{
    const QByteArray prefix = "<P>uno</P>\r";
    const QByteArray original = prefix + minified(40000) + "\r<P>fine</P>";
    const QString path = files.filePath(QStringLiteral("cr.html"));
    writeBytes(path, original);
    DocumentEditor editor;
    QCOMPARE(editor.loadFile(path), std::nullopt);
    QVERIFY(editor.hasDisplayBreaks());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.giveFocus();
    QsciScintillaBase *view = viewOf(editor);
    const int cut = firstCut(editor, prefix);
    editor.setSelStart(cut);   // the end of the line shown
    QTest::keyClick(view, Qt::Key_Return);
    QString expected = QString::fromUtf8(original).insert(cut, u'\r');
    QCOMPARE(editor.text(), expected);
    QCOMPARE(editor.selStart(), cut + 1);
    QCOMPARE(editor.caretLine(), 3);
    QCOMPARE(editor.lineCount(), 4);
    // Shown where it is: at the start of the line below.
    const long caret = view->SendScintilla(Sci::SCI_GETCURRENTPOS);
    QCOMPARE(view->SendScintilla(Sci::SCI_GETCOLUMN, caret), 0);
    QVERIFY(view->SendScintilla(Sci::SCI_LINEFROMPOSITION, caret)
            > view->SendScintilla(Sci::SCI_LINEFROMPOSITION, caret - 2));
    editor.goToLine(3);
    QCOMPARE(editor.selStart(), cut + 1);

    QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);   // the line, duplicated
    QStringList lines = expected.split(u'\r');
    lines.insert(2, lines.at(2));
    QCOMPARE(editor.text(), lines.join(u'\r'));
    QCOMPARE(editor.lineCount(), 5);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.text(), expected);
    // And deleting the line break joins the two parts again.
    editor.setSelStart(cut + 1);
    QTest::keyClick(view, Qt::Key_Backspace);
    QCOMPARE(editor.text(), QString::fromUtf8(original));
    QCOMPARE(editor.lineCount(), 3);
}

void DisplayBreaksTest::wordDeletedAcrossEmptyLines_data()
{
    QTest::addColumn<QByteArray>("eol");
    QTest::addColumn<bool>("forwards");   // Ctrl+Delete at the end of the long line, else Ctrl+Backspace at its start
    const std::pair<const char *, QByteArray> kinds[] = {{"LF", "\n"}, {"CR LF", "\r\n"}, {"CR", "\r"}};
    for (const auto &[name, eol] : kinds) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Ctrl+Backspace").arg(QLatin1String(name)))) << eol << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, Ctrl+Delete").arg(QLatin1String(name)))) << eol << true;
    }
}

// Deleting a word from the start or the end of a cut line takes every empty line next to it,
// as where no line is cut.
void DisplayBreaksTest::wordDeletedAcrossEmptyLines()
{
    QFETCH(QByteArray, eol);
    QFETCH(bool, forwards);
    const QByteArray first = "<P>uno</P>";
    const QByteArray line = minified(40000);
    const QByteArray last = "<P>fine</P>";
    const QByteArray empty = eol + eol + eol;
    const QString path = files.filePath(QStringLiteral("empty.html"));
    writeBytes(path, QByteArray(first + empty + line + empty + last));
    DocumentEditor editor;
    QCOMPARE(editor.loadFile(path), std::nullopt);
    QVERIFY(editor.hasDisplayBreaks());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.giveFocus();
    const qsizetype at = first.size() + empty.size() + (forwards ? line.size() : 0);
    editor.selectBytes(at, at);
    QTest::keyClick(viewOf(editor), forwards ? Qt::Key_Delete : Qt::Key_Backspace, Qt::ControlModifier);
    const QByteArray expected = forwards ? QByteArray(first + empty + line + last) : QByteArray(first + line + empty + last);
    QCOMPARE(editor.utf8().toByteArray(), expected);
    const qsizetype caret = forwards ? at : first.size();
    QCOMPARE(editor.selectionBytes(), (std::pair<qsizetype, qsizetype>(caret, caret)));
    QCOMPARE(editor.lineCount(), 4);
}

void DisplayBreaksTest::offsetsAfterLineBreaksMeet_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("at");           // the caret, in characters; from the first cut if cut
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QList<int>>("keys");  // typed there
    QTest::addColumn<int>("removed");      // what they do to the text at the caret
    QTest::addColumn<QString>("inserted");
    const QByteArray mixed = "x\ny\rz\nw\n<P>\xc3\xa8</P>\n" + minified(500) + "\nfine";
    QTest::newRow("CR and LF joined by a deletion") << mixed << 4 << false << QList<int>{Qt::Key_Delete} << 1
                                                    << QString();
    QTest::newRow("LF typed after CR") << mixed << 4 << false << QList<int>{Qt::Key_Return} << 0
                                       << QStringLiteral("\n");
    const QByteArray crPage = "<P>uno</P>\r" + minified(40000) + "\r<P>fine \xc3\xa8</P>";
    QTest::newRow("CR and a cut joined by a deletion") << crPage << -1 << true
                                                       << QList<int>{Qt::Key_Return, Qt::Key_Delete} << 1
                                                       << QStringLiteral("\r");
}

// Where a CR comes to stand before an LF (of the text, or of a cut), the offsets of the
// characters after them still name the same characters.
void DisplayBreaksTest::offsetsAfterLineBreaksMeet()
{
    QFETCH(QByteArray, file);
    QFETCH(int, at);
    QFETCH(bool, cut);
    QFETCH(QList<int>, keys);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    const QString path = files.filePath(QStringLiteral("mixed.html"));
    writeBytes(path, file);
    DocumentEditor editor;
    QCOMPARE(editor.loadFile(path), std::nullopt);
    QCOMPARE(editor.hasDisplayBreaks(), cut);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.giveFocus();
    QsciScintillaBase *view = viewOf(editor);
    if (cut)
        at += firstCut(editor, file.left(file.indexOf('\r') + 1));
    const QString original = editor.text();   // the offsets are known before the keys
    editor.setSelStart(at);
    for (const int key : keys)
        QTest::keyClick(view, Qt::Key(key));
    const QString expected = QString(original).replace(at, removed, inserted);
    QCOMPARE(editor.text(), expected);
    for (int offset = std::max(0, at - 2); offset <= expected.size(); offset += offset < at + 40 ? 1 : 97) {
        if (offset > 0 && expected.at(offset - 1) == u'\r' && offset < expected.size() && expected.at(offset) == u'\n')
            continue;   // inside a CR LF: no place of its own
        editor.setSelStart(offset);
        QCOMPARE(editor.selStart(), offset);
        editor.setSelText(QStringLiteral("#"));
        QCOMPARE(editor.text(), QString(expected).insert(offset, u'#'));
        QCOMPARE(editor.selStart(), offset + 1);
        editor.undo();
    }
    QCOMPARE(editor.text(), expected);
}

QTEST_MAIN(DisplayBreaksTest)
#include "tst_displaybreaks.moc"
