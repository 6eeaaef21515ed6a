#include "pageformatcommands.h"

#include "commandset.h"
#include "document.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "pageformat.h"
#include "workspace.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMenu>

PageFormatCommands::PageFormatCommands(Workspace &workspace, FileCommands &files, QWidget &window)
    : QObject(&window), workspace(workspace), files(files), window(window),
      encodingItems(new QActionGroup(this)), lineBreakItems(new QActionGroup(this))
{
    for (int slot = 1; slot <= workspace.docCount(); ++slot)
        watch(workspace.document(slot));
    connect(&workspace, &Workspace::documentAdded, this, &PageFormatCommands::watch);
    connect(&workspace, &Workspace::tabSwitched, this, &PageFormatCommands::showForm);
}

void PageFormatCommands::declareCommands(CommandSet &commands)
{
    commands.declare("formato").caption(QT_TRANSLATE_NOOP("Commands", "Formato")).opensLaidOutItems();
    encodings = new QMenu(&window);
    lineBreaks = new QMenu(&window);
    for (const EncodingChoice &choice : encodingChoices) {
        QAction *item = commands.declare(choice.id)
                            .caption(choice.caption)
                            .checkable()
                            .runs([this, encoding = choice.encoding] {
                                workspace.activeDocument().setEncoding(encoding);
                                showForm();
                            })
                            .action();
        encodingItems->addAction(item);
        encodings->addAction(item);
    }
    for (const LineBreakChoice &choice : lineBreakChoices) {
        if (!choice.id)
            continue;
        QAction *item = commands.declare(choice.id)
                            .caption(choice.caption)
                            .checkable()
                            .runs([this, lineBreak = choice.lineBreak] {
                                workspace.activeDocument().setLineBreak(lineBreak);
                                showForm();
                            })
                            .action();
        lineBreakItems->addAction(item);
        lineBreaks->addAction(item);
    }
    encodings->addSeparator();
    encodings->addAction(commands.declare("reopenencoding")
                             .caption(QT_TRANSLATE_NOOP("Commands", "Riapri con codifica…"))
                             .runsOnPage(this, &PageFormatCommands::reopenWithEncoding)
                             .action());
    showForm();
}

void PageFormatCommands::watch(Document &page)
{
    connect(&page, &Document::formChanged, this, [this, &page] {
        if (workspace.slotOf(page) == workspace.activeDoc())
            showForm();
    });
    connect(&page, &Document::savedChanged, this, [this, &page] {
        if (workspace.slotOf(page) == workspace.activeDoc())
            showForm();
    });
}

void PageFormatCommands::showForm()
{
    if (workspace.activeDoc() > workspace.docCount())
        return;
    const DocumentEditor &editor = workspace.activeDocument().editor();
    for (QAction *item : encodingItems->actions())
        item->setChecked(item->objectName() == QLatin1StringView(choiceOf(editor.encoding()).id));
    // A style not offered (CR alone) leaves both unticked.
    const char *lineBreak = choiceOf(editor.lineBreak()).id;
    for (QAction *item : lineBreakItems->actions())
        item->setChecked(lineBreak && item->objectName() == QLatin1StringView(lineBreak));
}

void PageFormatCommands::reopenWithEncoding(Document &page)
{
    if (!page.hasFile()) {
        files.reopen(page, page.editor().encoding());   // says there is no file to read
        return;
    }
    QStringList captions;
    int current = 0;
    for (const EncodingChoice &choice : encodingChoices) {
        if (choice.encoding == page.editor().encoding())
            current = int(captions.size());
        captions << QCoreApplication::translate("Commands", choice.caption);
    }
    bool chosen = false;
    const QString caption = QInputDialog::getItem(&window, tr("Riapri con codifica"),
                                                  tr("Rileggere il file %1 con la codifica:").arg(page.caption()),
                                                  captions, current, false, &chosen);
    const qsizetype index = captions.indexOf(caption);
    if (!chosen || index < 0)
        return;
    files.reopen(page, encodingChoices[index].encoding);
    showForm();
}
