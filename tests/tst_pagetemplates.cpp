/*
 * Chooses "Nuovo da modello…" in the application window and checks what the dialog offers, which
 * page comes of it and what is told when a folder or a template cannot be read. The templates are
 * files in PageTemplates::folder(), which the tests share: init() clears it before each window
 * opens, and a test then puts there what it needs. The replies to the dialogs are queued in
 * ModalAnswers before the command is triggered, with choose() standing for the user in the
 * template dialog. A page made from a template takes slot 2, next to the untitled page in slot 1.
 */
#include "document.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "mainwindow.h"
#include "pagetemplates.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <sys/stat.h>

using TestSupport::ModalAnswers;
using TestSupport::PermissionsApply;
using TestSupport::readBytes;

// "Nuovo da modello…" through the real window: the program's HTML5 page and the user's own
// templates, each opening as a new page without a file; and the folders and files that cannot
// be read.
class PageTemplatesTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void html5PageOpensAsANewDocument();
    void ownTemplatesAreOffered();
    void cancelledOpensNothing();
    void unreadableFolderIsTold_data();
    void unreadableFolderIsTold();
    void unreadableTemplateOpensNothing_data();
    void unreadableTemplateOpensNothing();
    void withEverySlotInUse();

private:
    // Answers the dialog: what it offers goes to offered, then the row named is chosen, or
    // none (the dialog cancelled) when it is empty.
    static ModalAnswers::Action choose(const QString &name, QStringList *offered = nullptr)
    {
        // The name is copied into the action, but offered is a bare pointer: the list it points to
        // has to outlive the dialog.
        return [name, offered](QWidget *w) {
            QCOMPARE(w->objectName(), QStringLiteral("templateDialog"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Nuovo da modello"));
            auto *list = w->findChild<QListWidget *>(QStringLiteral("templateList"));
            QVERIFY(list);
            QStringList names;
            for (int row = 0; row < list->count(); ++row)
                names << list->item(row)->text();
            // Filled before anything is chosen, so a caller gets the list even when the name it
            // wants is missing.
            if (offered)
                *offered = names;
            auto *buttons = w->findChild<QDialogButtonBox *>();
            if (name.isEmpty()) {
                buttons->button(QDialogButtonBox::Cancel)->click();
                return;
            }
            // A name that is not there gives -1, and the failure prints the names that were
            // offered.
            const qsizetype row = names.indexOf(name);
            QVERIFY2(row >= 0, qPrintable(names.join(u',')));
            list->setCurrentRow(int(row));
            buttons->button(QDialogButtonBox::Ok)->click();
        };
    }
    static void writeTemplate(const QString &name, const QByteArray &bytes)
    {
        // The folder does not exist after init(), so it is made with the first template; mkpath()
        // also succeeds when it is there already.
        QVERIFY(QDir().mkpath(PageTemplates::folder()));
        TestSupport::writeBytes(PageTemplates::folder() + u'/' + name, bytes);
    }
    std::unique_ptr<QTemporaryDir> config;
};

void PageTemplatesTest::initTestCase()
{
    // Must come before the folder is used at all: init() deletes it with everything in it. Should
    // it lie outside the temporary configuration, the check below fails and Qt Test runs none of
    // the tests.
    config = TestSupport::isolateConfiguration();
    QVERIFY(PageTemplates::folder().startsWith(config->path()));
    QVERIFY(PageTemplates::folder().endsWith(u"/quillora/modelli"));
}

void PageTemplatesTest::init()
{
    // Cleared before the window opens, so that templates left by the test or row before are not
    // offered. A folder that is not there is no error.
    QDir(PageTemplates::folder()).removeRecursively();
    openWindow();
}

void PageTemplatesTest::cleanup()
{
    closeWindow();
    // A row may have left the folder with no rights at all, and then init() could not list it to
    // empty it. Where there is no folder the call just fails, and its result is not needed.
    QFile::setPermissions(PageTemplates::folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void PageTemplatesTest::html5PageOpensAsANewDocument()
{
    QStringList offered;
    ModalAnswers answers;
    answers.then(choose(QStringLiteral("Pagina HTML5 vuota"), &offered));
    trigger("newfromtemplate");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    // The folder of the user's templates is missing here, which is no error: nothing is told and
    // the program's own page is offered alone.
    QCOMPARE(offered, QStringList{"Pagina HTML5 vuota"});
    // A new page, shown and to be typed into, whose text is not yet anywhere else.
    QCOMPARE(workspace()->docCount(), 2);
    QCOMPARE(workspace()->caption(2), QStringLiteral("Nuovo documento"));
    QCOMPARE(workspace()->activeDoc(), 2);
    // Back in the window once the dialog has gone, as a desktop gives it back.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The focus sits in a widget inside the editor, so the editor is looked for among its
    // ancestors.
    QVERIFY(workspace()->codice(2)->isAncestorOf(QApplication::focusWidget()));
    const QByteArray text = workspace()->codice(2)->utf8().toByteArray();
    QVERIFY(text.startsWith("<!DOCTYPE html>\r\n<html lang=\"it\">\r\n"));
    for (const char *part : {"<meta charset=\"utf-8\">", "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
                             "<title>Titolo della pagina</title>", "<body>", "</html>\r\n"})
        QVERIFY2(text.contains(part), part);
    // As many LF as CR LF means that no LF stands alone; an empty line would have shown as a bare
    // pair.
    QVERIFY(!text.contains("\n\n") && text.count('\n') == text.count("\r\n"));
    QVERIFY(workspace()->document(2).isChanged());
    QTRY_VERIFY(workspace()->hasChangedMark(2));
    QCOMPARE(workspace()->codice(2)->encoding(), TextCodec::Encoding::Utf8);
    QCOMPARE(workspace()->codice(2)->lineBreak(), TextCodec::LineBreak::CrLf);
    // The title is selected, for typing the page's own.
    QCOMPARE(workspace()->codice(2)->selText(), QStringLiteral("Titolo della pagina"));
    // Typed over the selection, so the new title replaces the old one instead of being added to
    // it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Orari"));
    QVERIFY(workspace()->codice(2)->utf8().contains("<title>Orari</title>"));
    // Saved as any new page: a name is asked for.
    const QString path = files->filePath(QStringLiteral("orari.htm"));
    ModalAnswers saving;
    saving.chooseFile(path);
    trigger("save");
    QVERIFY(saving.allUsed());
    // The page is UTF-8 without a mark, so the file must hold exactly the bytes of the editor's
    // text.
    QCOMPARE(readBytes(path), workspace()->codice(2)->utf8().toByteArray());
    QCOMPARE(workspace()->caption(2), path);
    QVERIFY(!workspace()->document(2).isChanged());
}

void PageTemplatesTest::ownTemplatesAreOffered()
{
    // Written with LF alone and with an accented letter, to show that the breaks are converted and
    // the UTF-8 text is kept.
    const QByteArray article = "<!DOCTYPE html>\n<html lang=\"it\">\n<body>\n<article>Perch\xC3\xA9</article>\n</body>\n</html>\n";
    writeTemplate(QStringLiteral("articolo.html"), article);
    writeTemplate(QStringLiteral("Scheda 2.htm"), "<P>2</P>");
    // The extension counts in capitals too, and the name is there to test the order of the list.
    writeTemplate(QStringLiteral("scheda 10.HTM"), "<P>10</P>");
    // This and the two after it must be left out: another extension, a hidden file, and a folder
    // whose name ends like a template.
    writeTemplate(QStringLiteral("appunti.txt"), "non un modello");
    writeTemplate(QStringLiteral(".nascosto.html"), "<P>nascosto</P>");
    QVERIFY(QDir(PageTemplates::folder()).mkdir(QStringLiteral("cartella.html")));
    QStringList offered;
    ModalAnswers answers;
    answers.then(choose(QStringLiteral("articolo.html"), &offered));
    trigger("newfromtemplate");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    // The program's page comes first, then the files with case ignored and numbers taken by value:
    // 2 before 10. Compared character by character, "Scheda 2.htm" would come before
    // "articolo.html", and with case ignored 10 would come before 2.
    QCOMPARE(offered, (QStringList{"Pagina HTML5 vuota", "articolo.html", "Scheda 2.htm", "scheda 10.HTM"}));
    QCOMPARE(workspace()->docCount(), 2);
    QCOMPARE(workspace()->caption(2), QStringLiteral("Nuovo documento"));
    QCOMPARE(workspace()->activeDoc(), 2);
    // A new page's line breaks, and the template as it was.
    QCOMPARE(workspace()->codice(2)->utf8().toByteArray(), QByteArray(article).replace("\n", "\r\n"));
    QCOMPARE(readBytes(PageTemplates::folder() + QStringLiteral("/articolo.html")), article);
    QVERIFY(workspace()->document(2).isChanged());
}

void PageTemplatesTest::cancelledOpensNothing()
{
    ModalAnswers answers;
    // An empty name makes choose() press Cancel.
    answers.then(choose(QString()));
    trigger("newfromtemplate");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(workspace()->docCount(), 1);
    QCOMPARE(workspace()->activeDoc(), 1);
}

void PageTemplatesTest::unreadableFolderIsTold_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no right to read it") << "locked" << "Permesso negato: non si hanno i diritti per leggere la cartella.";
    QTest::newRow("a file in its place") << "file" << "Il percorso indica un file, non una cartella.";
}

void PageTemplatesTest::unreadableFolderIsTold()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    if (kind == u"locked") {
        writeTemplate(QStringLiteral("articolo.html"), "<P>articolo</P>");
        // Mode 0 takes away the right to list the folder and to enter it. The template goes in
        // first, as afterwards it could not be written.
        QCOMPARE(::chmod(QFile::encodeName(PageTemplates::folder()).constData(), 0), 0);
    } else {
        // Only the parent is made, so that the name of the folder itself is free for a plain file.
        QVERIFY(QDir().mkpath(QFileInfo(PageTemplates::folder()).path()));
        TestSupport::writeBytes(PageTemplates::folder(), "non una cartella");
    }
    QStringList offered;
    ModalAnswers answers;
    // Told first; the program's own page is still there to choose.
    answers.press(QMessageBox::Ok).then(choose(QStringLiteral("Pagina HTML5 vuota"), &offered));
    {
        // Kept to the command alone: the block ends before the checks. Rights taken away by mode
        // bits stop an ordinary user but not root.
        const PermissionsApply asAUser;
        trigger("newfromtemplate");
    }
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages, QStringList{u"I modelli propri non si possono leggere dalla cartella:\n"
                                           + PageTemplates::folder() + u"\n\n" + reason});
    // The template in the locked folder is not offered, and the failure does not cost the user the
    // program's own page.
    QCOMPARE(offered, QStringList{"Pagina HTML5 vuota"});
    QCOMPARE(workspace()->docCount(), 2);
    QVERIFY(workspace()->codice(2)->utf8().startsWith("<!DOCTYPE html>"));
    // removeRecursively() in init() does nothing to a plain file, which would then stand in the
    // way of the folder for the tests that follow.
    if (kind == u"file")
        QFile::remove(PageTemplates::folder());
}

void PageTemplatesTest::unreadableTemplateOpensNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no right to read it") << "locked" << "Permesso negato: non si hanno i diritti per leggere il file.";
    QTest::newRow("a named pipe") << "pipe" << "Non è un file normale: è una pipe con nome (FIFO).";
    QTest::newRow("gone meanwhile") << "gone" << "Il file non esiste.";
}

void PageTemplatesTest::unreadableTemplateOpensNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = PageTemplates::folder() + QStringLiteral("/modello.html");
    if (kind == u"pipe") {
        QVERIFY(QDir().mkpath(PageTemplates::folder()));
        // Opening a pipe for reading waits for a writer, and none comes here: the kind of file has
        // to be found out before it is opened, or the window would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        writeTemplate(QStringLiteral("modello.html"), "<P>modello</P>");
        if (kind == u"locked")
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0), 0);
    }
    ModalAnswers answers;
    answers.then([&](QWidget *w) {
        // Removed with the dialog already open, so the name is still in the list and the file is
        // missing only when it is read.
        if (kind == u"gone")
            QVERIFY(QFile::remove(path));
        // choose() gives back an action, which is run at once on this same dialog.
        choose(QStringLiteral("modello.html"))(w);
    });
    // The message comes after the choice, since a template is read only once it has been chosen.
    answers.press(QMessageBox::Ok);
    {
        const PermissionsApply asAUser;
        trigger("newfromtemplate");
    }
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages, QStringList{u"Impossibile leggere il modello:\n" + path + u"\n\n" + reason});
    // No page was opened, nor left half made.
    QCOMPARE(workspace()->docCount(), 1);
    QCOMPARE(workspace()->activeDoc(), 1);
    QCOMPARE(workspace()->codice(1)->text(), QString());
    QVERIFY(!workspace()->document(1).isChanged());
}

void PageTemplatesTest::withEverySlotInUse()
{
    // Starts from 2 because the page the window opens with already holds slot 1.
    for (int i = 2; i <= Workspace::slotCount; ++i)
        trigger("new");
    ModalAnswers answers;
    // The only reply queued is for the message: with no slot free, the template dialog must not
    // come up at all.
    answers.press(QMessageBox::Ok);
    trigger("newfromtemplate");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{"Troppi documenti già aperti, chiuderne qualcuno e riprovare"});
    QCOMPARE(workspace()->docCount(), Workspace::slotCount);
}

QTEST_MAIN(PageTemplatesTest)
#include "tst_pagetemplates.moc"
