// The editor of a slot is made when the slot is first used: the start makes only slot 1's, the
// commands that walk every slot make no more, and an editor made late is the one it would have
// been from the start, with every setting chosen since.

#include "document.h"
#include "documenteditor.h"
#include "journalkeeper.h"
#include "settingsfile.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using TestSupport::ModalAnswers;

class SlotsFirstUsedTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void walksOverEverySlotMakeNoEditor();
    void lateEditorHasTheAidsChosenBefore();
    void lateEditorLeavesTheMenuKeysToTheMenus();
    void lateEditorGetsTheFontChosenForTheFirstTab();
    void lateEditorIsFollowedLikeTheFirst();
    void closingTheFocusedDocumentHandsTheFocusOn_data();
    void closingTheFocusedDocumentHandsTheFocusOn();

private:
    int editorsMade() const { return int(window->findChildren<DocumentEditor *>().size()); }
    void selectTab(int slot) const;
    std::unique_ptr<QTemporaryDir> config;
};

namespace {

QPushButton *button(QWidget *dialog, const char *name)
{
    auto *found = dialog->findChild<QPushButton *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no button %s", name);
    return found;
}

} // namespace

void SlotsFirstUsedTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void SlotsFirstUsedTest::init()
{
    QDir(SettingsFiles::folder()).removeRecursively();
    QApplication::clipboard()->clear();
    openWindow(Start::ThroughSplash);
}

void SlotsFirstUsedTest::cleanup()
{
    closeWindow();
}

void SlotsFirstUsedTest::selectTab(int slot) const
{
    QTabBar *tabs = workspace()->tabStrip();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(slot - 1).center());
    QCOMPARE(workspace()->activeDoc(), slot);
}

void SlotsFirstUsedTest::walksOverEverySlotMakeNoEditor()
{
    QCOMPARE(editorsMade(), 1);
    QTest::keyClicks(workspace()->codice(1)->focusProxy(), QStringLiteral("<P>uno</P>"));

    // Settings given to every editor: the writing aids, then a font.
    ModalAnswers answers;
    answers.then([](QWidget *w) { button(w, "aidsButton")->click(); })
        .then([](QWidget *w) {
            w->findChild<QCheckBox *>(QStringLiteral("autoClose"))->setChecked(true);
            button(w, "aidsOk")->click();
            QTimer::singleShot(0, [] { button(QApplication::activeModalWidget(), "Command3")->click(); });
        })
        .then([](QWidget *w) {
            w->findChild<QComboBox *>(QStringLiteral("Combo2"))->setEditText(QStringLiteral("12"));
            button(w, "Command1")->click();
        });
    trigger("option");
    trigger("option");
    // The look for files changed outside, when the window comes back to the front.
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(window.get(), &activation);
    QCoreApplication::processEvents();
    window->journalKeeper()->waitUntilWritten();
    // The quit walk asks about the one changed document only.
    answers.press(QMessageBox::No);
    trigger("exit");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages.size(), 1);
    QVERIFY(answers.messages.first().contains(u"Nuovo documento"));
    QCOMPARE(editorsMade(), 1);
    QCOMPARE(workspace()->codice(1)->fontSize(), 12.0);
}

void SlotsFirstUsedTest::lateEditorHasTheAidsChosenBefore()
{
    // Tag closing on, then off again, then on, all before slot 2 is first used.
    for (const bool on : {true, false, true}) {
        ModalAnswers answers;
        answers.then([](QWidget *w) { button(w, "aidsButton")->click(); })
            .then([on](QWidget *w) {
                w->findChild<QCheckBox *>(QStringLiteral("autoClose"))->setChecked(on);
                button(w, "aidsOk")->click();
                QTimer::singleShot(0, [] { button(QApplication::activeModalWidget(), "Command3")->click(); });
            });
        trigger("option");
        QVERIFY(answers.allUsed());
    }
    QCOMPARE(editorsMade(), 1);
    trigger("new");
    selectTab(2);
    DocumentEditor *late = workspace()->codice(2);
    QCOMPARE(late->objectName(), QStringLiteral("codice(2)"));
    QTest::keyClicks(late->focusProxy(), QStringLiteral("<B>"));
    QCOMPARE(late->text(), QStringLiteral("<B></B>"));
}

void SlotsFirstUsedTest::lateEditorLeavesTheMenuKeysToTheMenus()
{
    trigger("new");
    selectTab(2);
    DocumentEditor *late = workspace()->codice(2);
    late->giveFocus();
    QTRY_COMPARE(QApplication::focusWidget(), late->focusProxy());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("uno due"));
    // Ctrl+L is the component's own "cut the line"; here it is the menu's "Incolla".
    QApplication::clipboard()->setText(QStringLiteral(" tre"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(late->text(), QStringLiteral("uno due tre"));
}

void SlotsFirstUsedTest::lateEditorGetsTheFontChosenForTheFirstTab()
{
    ModalAnswers answers;
    answers.then([](QWidget *w) {
        w->findChild<QComboBox *>(QStringLiteral("Combo1"))->setEditText(QStringLiteral("DejaVu Sans Mono"));
        w->findChild<QComboBox *>(QStringLiteral("Combo2"))->setEditText(QStringLiteral("14"));
        button(w, "Command1")->click();
    });
    trigger("option");
    QVERIFY(answers.allUsed());
    QCOMPARE(editorsMade(), 1);
    openAndSelect(QStringLiteral("pagina.html"), "<P>pagina</P>\n");
    DocumentEditor *late = workspace()->codice(2);
    QCOMPARE(late->text(), QStringLiteral("<P>pagina</P>\n"));
    QCOMPARE(late->fontName(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(late->fontSize(), 14.0);
}

void SlotsFirstUsedTest::lateEditorIsFollowedLikeTheFirst()
{
    openAndSelect(QStringLiteral("pagina.html"), "<P>pagina</P>\n");
    DocumentEditor *late = workspace()->codice(2);
    QAction *undo = window->findChild<QAction *>(QStringLiteral("undo"));
    QVERIFY(!undo->isEnabled());
    QTest::keyClicks(late->focusProxy(), QStringLiteral("x"));
    // The menus, the tab's mark and the recovery journal all follow its typing.
    QVERIFY(undo->isEnabled());
    QVERIFY(workspace()->hasChangedMark(2));
    window->journalKeeper()->waitUntilWritten();
    QVERIFY(!window->workspace()->document(2).journalPath().isEmpty());
    QVERIFY(QFile::exists(window->workspace()->document(2).journalPath()));
}

void SlotsFirstUsedTest::closingTheFocusedDocumentHandsTheFocusOn_data()
{
    QTest::addColumn<int>("closed");
    // Typing goes on in the document shown next: after the middle tab the one that moved into
    // its place, after the last tab the one before it.
    QTest::newRow("middle tab") << 2;
    QTest::newRow("last tab") << 3;
}

void SlotsFirstUsedTest::closingTheFocusedDocumentHandsTheFocusOn()
{
    QFETCH(int, closed);
    trigger("new");
    trigger("new");
    selectTab(closed);
    workspace()->codice(closed)->giveFocus();
    QTRY_COMPARE(QApplication::focusWidget(), workspace()->codice(closed)->focusProxy());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);   // Chiudi documento
    QCOMPARE(workspace()->docCount(), 2);
    QCOMPARE(workspace()->activeDoc(), 2);
    QTRY_COMPARE(QApplication::focusWidget(), workspace()->codice(2)->focusProxy());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    QCOMPARE(workspace()->codice(2)->text(), QStringLiteral("x"));
}

QTEST_MAIN(SlotsFirstUsedTest)
#include "tst_slotsfirstused.moc"
