/*
 * Creates a new page from a template picked in a modal dialog. The command first makes sure there
 * is room for a page, then lists the templates, asks for one and reads it; a slot is taken only
 * after the reading has succeeded, so refusing, cancelling or a read error leaves the workspace as
 * it was. The row chosen in the dialog is an index into the same listing that filled it.
 */
#include "templatecommands.h"

#include "commandset.h"
#include "document.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "messages.h"
#include "pagetemplates.h"
#include "workspace.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The templates to choose from; exec() is accepted with one chosen.
class TemplateDialog : public QDialog
{
    // The dialog has no Q_OBJECT of its own; this makes tr() look its texts up under
    // TemplateCommands instead of the context inherited from QDialog.
    Q_DECLARE_TR_FUNCTIONS(TemplateCommands)
public:
    TemplateDialog(const QList<PageTemplates::Template> &templates, QWidget *parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("templateDialog"));
        setWindowTitle(tr("Nuovo da modello"));
        list = new QListWidget(this);
        list->setObjectName(QStringLiteral("templateList"));
        list->setAccessibleName(tr("Modelli"));
        // One row is added for each template, in the order given and without sorting: chosen() is
        // used as an index into that list.
        for (const PageTemplates::Template &offered : templates) {
            auto *item = new QListWidgetItem(offered.name, list);
            item->setToolTip(offered.path.isEmpty() ? tr("La pagina del programma") : offered.path);
        }
        // The first template is selected from the start, so OK can be pressed at once. With no
        // templates there is no row to select and chosen() stays -1.
        list->setCurrentRow(0);
        auto *heading = new QLabel(tr("&Modello della nuova pagina:"), this);
        heading->setBuddy(list);
        auto *where = new QLabel(tr("I propri modelli sono i file .htm e .html della cartella %1")
                                     .arg(QDir::toNativeSeparators(PageTemplates::folder())),
                                 this);
        where->setObjectName(QStringLiteral("templateFolder"));
        where->setWordWrap(true);
        where->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(heading);
        layout->addWidget(list, 1);
        layout->addWidget(where);
        layout->addWidget(buttons);
        resize(420, 320);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // Activating a row, by a double click or Enter depending on the platform, counts as OK.
        connect(list, &QListWidget::itemActivated, this, &QDialog::accept);
    }
    int chosen() const { return list->currentRow(); }

private:
    QListWidget *list;
};

} // namespace

TemplateCommands::TemplateCommands(Workspace &workspace, FileCommands &files, QWidget &window)
    : QObject(&window), workspace(workspace), files(files), window(window)
{
}

void TemplateCommands::declareCommand(CommandSet &commands)
{
    commands.declare("newfromtemplate")
        .caption(QT_TRANSLATE_NOOP("Commands", "Nuovo da modello…"))
        .runs(this, &TemplateCommands::newFromTemplate);
}

void TemplateCommands::newFromTemplate()
{
    // Asked before the dialog, so that the user does not choose a template for which there is no
    // slot.
    if (files.refuseWhenFull())
        return;
    const PageTemplates::Listing listing = PageTemplates::list();
    // A problem with the folder is only a warning: the dialog still follows, with whatever
    // templates the listing holds.
    if (!listing.problem.isEmpty())
        Messages::warning(&window, Messages::fileProblem(tr("I modelli propri non si possono leggere dalla cartella"),
                                                         PageTemplates::folder(), listing.problem));
    TemplateDialog dialog(listing.templates, &window);
    // An accepted dialog can still have no current row; the second test keeps -1 from being used
    // as an index.
    if (dialog.exec() != QDialog::Accepted || dialog.chosen() < 0)
        return;
    // A reference into listing, which therefore has to live until the end of the method.
    const PageTemplates::Template &chosen = listing.templates.at(dialog.chosen());
    QString reason;
    const std::optional<TextCodec::Decoded> content = PageTemplates::read(chosen, reason);
    if (!content) {
        Messages::error(&window, Messages::fileProblem(tr("Impossibile leggere il modello"), chosen.path, reason));
        return;
    }
    // A new page without a file, whose text is the template's: changed, and shown.
    Document &page = workspace.takeNextSlot();
    // The empty path makes this a page with no file behind it, so the template's own file is not
    // tied to it.
    page.restore(*content, QString(), QByteArray());
    const int slot = workspace.slotOf(page);
    workspace.selectTab(slot);
    DocumentEditor &editor = page.editor();
    // An empty path marks the program's own page. Its placeholder title is selected so that typing
    // replaces it at once. The offset is counted in the decoded QString, not in the UTF-8 bytes,
    // where any accented letter before the title would shift it.
    if (chosen.path.isEmpty()) {
        const int title = QString::fromUtf8(content->utf8).indexOf(PageTemplates::html5Title);
        editor.setSelStart(title);
        editor.setSelLength(int(PageTemplates::html5Title.size()));
    }
    editor.giveFocus();
}
