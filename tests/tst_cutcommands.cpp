// Every command of the editing component that a key reaches, run on a selection across a
// display cut, against the same command in a component that holds the text without cuts:
// the document's text and the clipboard must come out the same.

#include "displaybreaks.h"
#include "documenteditor.h"
#include "unitsupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QTest>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

using Sci = QsciScintillaBase;

namespace {

// A CR LF page with a minified line of about 40 KB between two short lines.
QByteArray page()
{
    QByteArray line;
    for (int i = 0; line.size() < 40 * 1024; ++i)
        line += "<tr><td>città " + QByteArray::number(i) + "</td><td><b>più</b></td></tr>";
    return "<p>prima riga</p>\r\n" + line + "\r\n<p>ultima riga</p>";
}

QByteArray textOf(QsciScintillaBase *view)
{
    const long length = view->SendScintilla(Sci::SCI_GETLENGTH);
    return QByteArray(reinterpret_cast<const char *>(view->SendScintilla(Sci::SCI_GETCHARACTERPOINTER)), length);
}

void press(QWidget *target, int key)
{
    const QKeyCombination combination = QKeyCombination::fromCombined(key);
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

} // namespace

class CutCommandsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void commandsAcrossACut_data();
    void commandsAcrossACut();
    void longLineChangedByACommandStaysCut();
    void undoPutsTheCaretWhereTheChangeWas_data();
    void undoPutsTheCaretWhereTheChangeWas();

private:
    std::unique_ptr<QTemporaryDir> config;
};

void CutCommandsTest::initTestCase()
{
    config = TestSupport::isolateFolders();
}

void CutCommandsTest::commandsAcrossACut_data()
{
    QTest::addColumn<int>("key");
    QsciScintilla component;
    for (QsciCommand *command : component.standardCommands()->commands()) {
        for (const int key : {command->key(), command->alternateKey()}) {
            if (key == 0)
                continue;   // a command no key reaches
            const QString name = command->description() + u" (" + QKeySequence(key).toString() + u')';
            QTest::newRow(qPrintable(name)) << key;
        }
    }
}

void CutCommandsTest::commandsAcrossACut()
{
    QFETCH(int, key);
    const QByteArray text = page();

    DocumentEditor editor;
    editor.setUtf8(text);
    QVERIFY(editor.hasDisplayBreaks());
    auto *shown = editor.findChild<QsciScintilla *>();
    const QByteArray withCuts = textOf(shown);
    const long cut = withCuts.indexOf('\n', text.indexOf('\n') + 1);
    QVERIFY(cut > 0 && withCuts.at(cut - 1) != '\r');
    // Three characters, the cut, two characters; in the text without cuts, five characters.
    shown->SendScintilla(Sci::SCI_SETSEL, cut - 3, cut + 3);

    QsciScintilla model;
    model.setUtf8(true);
    model.setEolMode(QsciScintilla::EolWindows);
    model.SendScintilla(Sci::SCI_APPENDTEXT, text.size(), text.constData());
    model.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    const long modelStart = cut - 3;   // no cut comes before this one
    model.SendScintilla(Sci::SCI_SETSEL, modelStart, modelStart + 5);
    QCOMPARE(model.selectedText(), editor.selText());

    const QString sentinel = QStringLiteral("appunti");
    QGuiApplication::clipboard()->setText(sentinel);
    press(&model, key);
    const QByteArray modelText = textOf(&model);
    const QString modelClipboard = QGuiApplication::clipboard()->text();

    QGuiApplication::clipboard()->setText(sentinel);
    press(shown, key);
    QCOMPARE(editor.utf8().toByteArray(), modelText);
    QCOMPARE(QGuiApplication::clipboard()->text(), modelClipboard);
    // And undo gives the page back, without any cut left in it.
    while (shown->isUndoAvailable())
        shown->undo();
    QCOMPARE(editor.utf8().toByteArray(), text);
}

// A command that rewrites most of a long line gives it back cut into pieces as short as ever.
void CutCommandsTest::longLineChangedByACommandStaysCut()
{
    const QByteArray text = page();
    DocumentEditor editor;
    editor.setUtf8(text);
    const qsizetype lineStart = text.indexOf('\n') + 1;
    const qsizetype lineEnd = text.indexOf('\r', lineStart);
    editor.selectBytes(lineStart + 10, lineEnd - 10);
    auto *shown = editor.findChild<QsciScintilla *>();
    QTest::keyClick(shown, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    QsciScintilla model;
    model.setUtf8(true);
    model.SendScintilla(Sci::SCI_APPENDTEXT, text.size(), text.constData());
    model.SendScintilla(Sci::SCI_SETSEL, lineStart + 10, lineEnd - 10);
    QTest::keyClick(&model, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(textOf(&model) != text);
    QCOMPARE(editor.utf8().toByteArray(), textOf(&model));
    const long lines = shown->SendScintilla(Sci::SCI_GETLINECOUNT);
    QVERIFY(lines > 3 + (lineEnd - lineStart) / DisplayBreaks::maxPieceLength);
    for (long line = 0; line < lines; ++line)
        QVERIFY(shown->SendScintilla(Sci::SCI_LINELENGTH, line) <= 2 * DisplayBreaks::maxPieceLength + 2);
    shown->undo();
    QCOMPARE(editor.utf8().toByteArray(), text);
}

void CutCommandsTest::undoPutsTheCaretWhereTheChangeWas_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selected");   // bytes selected from the caret on
    const int ctrlShift = (Qt::ControlModifier | Qt::ShiftModifier).toInt();
    QTest::newRow("to the line's end deleted") << (ctrlShift | Qt::Key_Delete) << 0;
    QTest::newRow("to the line's start deleted") << (ctrlShift | Qt::Key_Backspace) << 0;
    QTest::newRow("a word deleted") << (Qt::ControlModifier | Qt::Key_Delete).toCombined() << 0;
    QTest::newRow("upper case") << (ctrlShift | Qt::Key_U) << 3000;
}

// Undoing a command on a cut line puts the caret where the component's own undo puts it
// in the same line without cuts, not at the end of the line.
void CutCommandsTest::undoPutsTheCaretWhereTheChangeWas()
{
    QFETCH(int, key);
    QFETCH(int, selected);
    const QByteArray text = page();
    const qsizetype at = text.indexOf('\n') + 20000;
    DocumentEditor editor;
    editor.setUtf8(text);
    editor.selectBytes(at, at + selected);
    auto *shown = editor.findChild<QsciScintilla *>();
    QsciScintilla model;
    model.setUtf8(true);
    model.setEolMode(QsciScintilla::EolWindows);
    model.SendScintilla(Sci::SCI_APPENDTEXT, text.size(), text.constData());
    model.SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    model.SendScintilla(Sci::SCI_SETSEL, at, at + selected);
    press(&model, key);
    press(shown, key);
    QVERIFY(textOf(&model) != text);
    QCOMPARE(editor.utf8().toByteArray(), textOf(&model));
    press(&model, (Qt::ControlModifier | Qt::Key_Z).toCombined());
    press(shown, (Qt::ControlModifier | Qt::Key_Z).toCombined());
    QCOMPARE(editor.utf8().toByteArray(), text);
    QCOMPARE(editor.selectionBytes().second, qsizetype(model.SendScintilla(Sci::SCI_GETCURRENTPOS)));
}

QTEST_MAIN(CutCommandsTest)
#include "tst_cutcommands.moc"
