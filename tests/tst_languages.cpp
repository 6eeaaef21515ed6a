// The language of the user interface, chosen from the desktop's as Qt reads it (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG): Italian, the program's own, unless English comes first. The
// program is started in a child process with each environment and tells what it shows.

#include "application.h"
#include "documenteditor.h"
#include "htmlcheckpane.h"
#include "mainwindow.h"
#include "stylesheeteditor.h"
#include "stylesheetmarkup.h"
#include "tablemarkup.h"
#include "tablewizard.h"
#include "testsupport.h"
#include "workspace.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

#include <cstdio>

namespace {

// startUp passes this as the child's first argument and main looks for it there, so one binary
// serves as both the test and the program under test.
constexpr char showStartOption[] = "--show-start";

// One thing the child shows: what it is, a tab, its text (line breaks written as \n).
void say(const char *what, QString text)
{
    // The reader cuts each line at its first tab, so the text may hold tabs but a raw line break
    // would split one record into two. The flush puts each line into the pipe at once, so what was
    // said before a crash is not lost in the buffer.
    std::printf("%s\t%s\n", what, text.replace(u'\n', QStringLiteral("\\n")).toUtf8().constData());
    std::fflush(stdout);
}

// The child: the program's start-up as main() makes it, then the window's captions, the About
// box and the joke box it opens, Qt's own open dialog, and the HTML check's findings.
int showStart(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Held in a variable so that it outlives the window: locals are destroyed in reverse order,
    // the window first and the application last.
    const auto config = TestSupport::isolateConfiguration();
    MainWindow window;
    window.setEndOfProgram([] {});
    window.show();
    // Each way of failing has its own exit code, which startUp compares with 0: 2 when the window
    // does not appear, 3 when the HTML check does not end in time, 4 when the dialogs did not go
    // as scripted.
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    say("title", window.windowTitle());
    // One line for each menu, all under the same key; startUp collects them with values().
    for (QAction *menu : window.menuBar()->actions())
        say("menu", menu->text());
    say("resume", window.findChild<QToolBar *>(QStringLiteral("tbToolBar"))
                      ->findChild<QPushButton *>(QStringLiteral("Command2"))->text());

    // The answers are queued before anything is triggered, because a modal dialog holds up the
    // code that opened it. Their order is that of the dialogs: About box, joke box, open dialog.
    TestSupport::ModalAnswers answers;
    answers
        .then([](QWidget *about) {
            say("about", about->windowTitle());
            say("visit", about->findChild<QPushButton *>(QStringLiteral("Command2"))->text());
            // This click opens the joke box while the About box is still up, so the next answer,
            // the Ok, is used inside this one. Command1 is clicked only after that.
            QTest::mouseClick(about->findChild<QWidget *>(QStringLiteral("Picture2")), Qt::LeftButton);
            about->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        })
        .press(QMessageBox::Ok)
        .then([](QWidget *dialog) {
            say("cancel", dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text());
            static_cast<QDialog *>(dialog)->reject();
        });
    window.findChild<QAction *>(QStringLiteral("about"))->trigger();
    // value(0) gives an empty string if no message was recorded, so startUp fails on the text
    // instead of the child stopping on a bad index.
    say("joke", answers.messages.value(0));
    window.findChild<QAction *>(QStringLiteral("open"))->trigger();

    // The only thing wrong in this page is the </i> that closes nothing, so the check has exactly
    // one finding to word.
    window.workspace()->codice(1)->setText(
        QStringLiteral("<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n<p>x</i></p>\n</body></html>\n"));
    window.findChild<QAction *>(QStringLiteral("checkhtml"))->trigger();
    auto *findings = window.findChild<QTreeWidget *>(QStringLiteral("checkFindings"));
    // The check goes on after the action returns. Waiting here keeps the loop below from reading a
    // list that is still empty or half filled.
    if (!QTest::qWaitFor([&] { return !window.htmlCheckPane()->isChecking(); }, 60000))
        return 3;
    for (int row = 0; row < findings->topLevelItemCount(); ++row)
        say("finding", findings->topLevelItem(row)->text(2));
    return answers.allUsed() && answers.unexpected.isEmpty() ? 0 : 4;
}

} // namespace

// The choice of language is tested at two levels: translationFor on plain lists, and startUp in a
// child process, since the environment has to be in place before the program starts. The last two
// tests switch the language inside this process and must switch it back.
class LanguagesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void translationFor_data();
    void translationFor();
    void startUp_data();
    void startUp();
    void tableColoursInEnglish();
    void styleSheetColoursInEnglish();
};

// An empty translation stands for Italian. The first language in the list that is Italian or
// English decides, and others are passed over: {"fr", "fr-FR", "en", "en-US"} gives "en", while
// {"de-DE", "de"} runs out and gives the empty string.
void LanguagesTest::translationFor_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("translation");
    QTest::newRow("C") << QStringList{"C"} << QString();
    QTest::newRow("Italian") << QStringList{"it-IT", "it-Latn-IT", "it"} << QString();
    QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << QStringLiteral("en");
    QTest::newRow("British English") << QStringList{"en-GB", "en-Latn-GB"} << QStringLiteral("en");
    QTest::newRow("Italian, then English") << QStringList{"it", "en"} << QString();
    QTest::newRow("English, then Italian") << QStringList{"en-GB", "it"} << QStringLiteral("en");
    QTest::newRow("French, then English") << QStringList{"fr", "fr-FR", "en", "en-US"} << QStringLiteral("en");
    QTest::newRow("German alone") << QStringList{"de-DE", "de"} << QString();
    QTest::newRow("nothing") << QStringList{} << QString();
}

void LanguagesTest::translationFor()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, translation);
    QCOMPARE(Quillora::translationFor(uiLanguages), translation);
}

// Each setting is written NAME=value. The rows with two settings check which one wins: LANGUAGE,
// LC_ALL and LC_MESSAGES each prevail over LANG.
void LanguagesTest::startUp_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<bool>("english");
    QTest::newRow("C locale") << QStringList{"LANG=C.UTF-8"} << false;
    QTest::newRow("no locale") << QStringList{} << false;
    QTest::newRow("Italian") << QStringList{"LANG=it_IT.UTF-8"} << false;
    QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << true;
    QTest::newRow("English first in LANGUAGE") << QStringList{"LANG=it_IT.UTF-8", "LANGUAGE=en_GB:en:it"} << true;
    QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=it_IT.UTF-8", "LC_ALL=en_GB.UTF-8"} << true;
    QTest::newRow("Italian messages, English otherwise")
        << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=it_IT.UTF-8"} << false;
}

void LanguagesTest::startUp()
{
    QFETCH(QStringList, environment);
    QFETCH(bool, english);
    // The child keeps the rest of the tester's environment, which it may need to run, but none of
    // the four language variables. Without the removal the "no locale" row would depend on the
    // desktop the test runs on.
    QProcessEnvironment childEnvironment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        childEnvironment.remove(QLatin1String(name));
    // Only the first equals sign separates: "LANGUAGE=en_GB:en:it" gives the name LANGUAGE and the
    // value "en_GB:en:it".
    for (const QString &setting : environment)
        childEnvironment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess child;
    child.setProcessEnvironment(childEnvironment);
    // The child's warnings go straight to the test's own error output and never mix with the lines
    // parsed below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(showStartOption)});
    // Longer than the 60 seconds the child allows its HTML check, so a slow check ends with the
    // child's own code 3 rather than with this timeout.
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // A multimap, because "menu" and "finding" can come more than once. values() returns the
    // latest first, so the menus are looked up without regard to order.
    QMultiMap<QString, QString> shown;
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines)
        shown.insert(line.section(u'\t', 0, 0), line.section(u'\t', 1));

    // The program's name and version, whatever the language.
    QCOMPARE(shown.value("title"), QStringLiteral("Quillora v1.00 by Dantrow"));
    QCOMPARE(shown.value("about"), QStringLiteral("About"));
    if (english) {
        QCOMPARE(shown.value("resume"), QStringLiteral("Resume editing"));
        QCOMPARE(shown.value("visit"), QStringLiteral("Visit my website"));
        QVERIFY2(shown.value("joke").startsWith(QStringLiteral("This copy of Quillora has been specially enhanced")),
                 qPrintable(shown.value("joke")));
        QCOMPARE(shown.value("cancel"), QStringLiteral("Cancel"));
        // The whole list is compared, so a second finding fails the test as surely as a wrongly
        // worded one.
        QCOMPARE(shown.values("finding"), QStringList{QStringLiteral("Warning: discarding unexpected </i>")});
    } else {
        // Exactly as the program has always read.
        const QStringList menus = shown.values("menu");
        QVERIFY2(menus.contains(QStringLiteral("&File")) && menus.contains(QStringLiteral("&Modifica")),
                 qPrintable(menus.join(u' ')));
        QCOMPARE(shown.value("resume"), QStringLiteral("Ricomincia ad editare"));
        QCOMPARE(shown.value("visit"), QStringLiteral("Visita il mio sito"));
        QVERIFY2(shown.value("joke").startsWith(QStringLiteral("Questa copia di Quillora \u00e8 stata potenziata in modo "
                                                               "speciale")),
                 qPrintable(shown.value("joke")));
        QCOMPARE(shown.value("cancel"), QStringLiteral("Annulla"));
        QCOMPARE(shown.values("finding"), QStringList{QStringLiteral("Avviso: </i> inatteso, scartato")});
    }
}

// The table wizard offers its colours by their English names, and a colour picked or typed by
// either name gives its colour.
void LanguagesTest::tableColoursInEnglish()
{
    // The language is set before the wizard is built, so that the wizard fills its lists in
    // English.
    Quillora::installTranslations({QStringLiteral("en-GB")});
    TableWizard wizard({});
    auto *background = wizard.findChild<QComboBox *>(QStringLiteral("Combo5"));
    auto *border = wizard.findChild<QComboBox *>(QStringLiteral("Combo1"));
    const QString initial = background->currentText();
    const QString red = background->itemText(4);
    background->setCurrentIndex(4);
    // The Italian name is typed while English is in use: it must still give 0000FF. The markup is
    // built before the language changes back, so both names are resolved under English.
    border->setEditText(QStringLiteral("Blu"));
    const QString markup = buildTableMarkup(wizard.options());
    // Put back before the first comparison: a failed QCOMPARE returns from the function at once
    // and would leave English on for the tests that follow. This is why the results are first
    // copied into locals.
    Quillora::installTranslations({QStringLiteral("C")});
    QCOMPARE(initial, QStringLiteral("Transparent"));
    QCOMPARE(red, QStringLiteral("Red"));
    QVERIFY2(markup.startsWith(QStringLiteral("<TABLE BGCOLOR=\"FF0000\" COLOR=\"0000FF\">")), qPrintable(markup));
}

// The style sheet editor offers its colours by their English names too, starts from its English
// defaults, and a colour picked or typed by either name gives its colour.
void LanguagesTest::styleSheetColoursInEnglish()
{
    Quillora::installTranslations({QStringLiteral("en-GB")});
    StyleSheetEditor editor({});
    auto *text = editor.findChild<QComboBox *>(QStringLiteral("Combo3"));
    auto *background = editor.findChild<QComboBox *>(QStringLiteral("Combo5"));
    const QString initialText = text->currentText();
    const QString initialBackground = background->currentText();
    const QString red = text->itemText(4);
    // Taken before either combo is touched, so it shows what Black and White, the starting names,
    // turn into: #000000 and #FFFFFF.
    const QString defaults = styleSheetMarkup(editor.options());
    text->setCurrentIndex(4);
    background->setEditText(QStringLiteral("Blu"));
    const QString markup = styleSheetMarkup(editor.options());
    // As in the wizard's test, the language goes back before any comparison can leave the
    // function.
    Quillora::installTranslations({QStringLiteral("C")});
    QCOMPARE(initialText, QStringLiteral("Black"));
    QCOMPARE(initialBackground, QStringLiteral("White"));
    QCOMPARE(red, QStringLiteral("Red"));
    QVERIFY2(defaults.contains(QStringLiteral("color: #000000; background: #FFFFFF")), qPrintable(defaults));
    QVERIFY2(markup.contains(QStringLiteral("color: #FF0000; background: #0000FF")), qPrintable(markup));
}

int main(int argc, char *argv[])
{
    // Decided before any QApplication exists, since showStart makes its own and a process may have
    // only one at a time. Any other arguments go on to Qt Test.
    if (argc > 1 && qstrcmp(argv[1], showStartOption) == 0)
        return showStart(argc, argv);
    QApplication app(argc, argv);
    LanguagesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
