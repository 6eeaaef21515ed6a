#include "scripteditordialog.h"

#include "editingbox.h"
#include "fileerrors.h"
#include "messages.h"
#include "scriptfile.h"
#include "snippet.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <span>

using ScriptBlocks::ScriptLanguage;

namespace {

// The captions and filters are translated in the context "ScriptEditorDialog".
struct ScriptEditorKind
{
    const char *objectName;
    const char *caption;
    std::span<const char *const> saveFilters;   // the first is selected at first
};

constexpr const char *allFilesFilter = QT_TRANSLATE_NOOP("ScriptEditorDialog", "Tutti i file(*.*)");
constexpr const char *javaScriptFilters[] = {QT_TRANSLATE_NOOP("ScriptEditorDialog", "JavaScripts (*.js)"),
                                             allFilesFilter};

constexpr ScriptEditorKind javaScriptKind{"Form7", QT_TRANSLATE_NOOP("ScriptEditorDialog", "Editor di Java Script"),
                                          javaScriptFilters};
constexpr ScriptEditorKind vbScriptKind{"Form8", QT_TRANSLATE_NOOP("ScriptEditorDialog", "Editor di VBscript"), {}};

// The reference, and the span inside it, point to constants that live for the whole run, so
// callers may keep them.
constexpr const ScriptEditorKind &kindOf(ScriptLanguage language)
{
    return language == ScriptLanguage::JavaScript ? javaScriptKind : vbScriptKind;
}

// 6015 by 3615 twips.
constexpr QSize boxSize{401, 241};

QPushButton *makeButton(QWidget *parent, const char *objectName, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // Enter belongs to the box, which holds several lines.
    button->setAutoDefault(false);
    return button;
}

} // namespace

ScriptEditorDialog::ScriptEditorDialog(ScriptLanguage language, SnippetTargetLookup selectedTabEditor,
                                       QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint),
      language(language), selectedTabEditor(std::move(selectedTabEditor))
{
    const ScriptEditorKind &kind = kindOf(language);
    setObjectName(QString::fromLatin1(kind.objectName));
    setWindowTitle(tr(kind.caption));
    if (!kind.saveFilters.empty())
        saveFilter = tr(kind.saveFilters.front());

    RichTextBox1 = EditingBox::create(this, QStringLiteral("RichTextBox1"), boxSize);
    RichTextBox1->setAccessibleName(tr("Testo dello script"));
    auto *reset = makeButton(this, "Command1", tr("Reset"));
    auto *save = makeButton(this, "Command4", tr("Salva"));
    auto *ok = makeButton(this, "Command2", tr("OK"));
    auto *cancel = makeButton(this, "Command3", tr("Annulla"));

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {reset, save, ok, cancel})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(RichTextBox1, 1);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());

    connect(reset, &QPushButton::clicked, RichTextBox1, &QPlainTextEdit::clear);
    connect(save, &QPushButton::clicked, this, &ScriptEditorDialog::saveScript);
    connect(ok, &QPushButton::clicked, this, &ScriptEditorDialog::insertBlock);
    connect(cancel, &QPushButton::clicked, this, &ScriptEditorDialog::reject);
}

QString ScriptEditorDialog::script() const
{
    return EditingBox::text(RichTextBox1);
}

QString ScriptEditorDialog::block() const
{
    return ScriptBlocks::scriptBlock(language, script());
}

void ScriptEditorDialog::showEvent(QShowEvent *event)
{
    // Runs at each opening, so a window the user moved is centred again and the caret is back in
    // the box.
    QDialog::showEvent(event);
    EditingBox::centreOnScreen(this);
    RichTextBox1->setFocus(Qt::OtherFocusReason);
}

void ScriptEditorDialog::insertBlock()
{
    // The lookup is called at the moment of insertion, not when the dialog is built, so it can
    // name a different editor each time. An empty lookup passes a null target on to insertSnippet.
    insertSnippet(selectedTabEditor ? selectedTabEditor() : nullptr, block(), 0, false);
    accept();
}

void ScriptEditorDialog::saveScript()
{
    const std::optional<QString> path = askSavePath();
    if (!path)
        return;
    if (const std::optional<QString> reason = ScriptFile::write(*path, script()))
        Messages::error(this, Messages::fileProblem(tr("Impossibile salvare il file"),
                                                    *path, *reason));
}

std::optional<QString> ScriptEditorDialog::askSavePath()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    // Qt's own dialog speaks the program's language and is the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);

    const auto filters = kindOf(language).saveFilters;
    if (!filters.empty()) {
        QStringList names;
        for (const char *filter : filters)
            names << tr(filter);
        dialog.setNameFilters(names);
        // "*.*" means every file to the user; on this file system it would hide names
        // without a dot, so that entry lists everything.
        auto *model = dialog.findChild<QFileSystemModel *>();
        const auto applyFilter = [model, allFiles = tr(allFilesFilter)](const QString &filter) {
            if (model && filter == allFiles)
                model->setNameFilters({});
        };
        connect(&dialog, &QFileDialog::filterSelected, &dialog, applyFilter);
        dialog.selectNameFilter(saveFilter);
        applyFilter(saveFilter);
    } else {
        // Without file types the dialog lists every file; the row that would offer Qt's own
        // "all files" entry is left out.
        for (const char *name : {"fileTypeCombo", "fileTypeLabel"})
            if (auto *widget = dialog.findChild<QWidget *>(QString::fromLatin1(name)))
                widget->hide();
    }
    if (!saveFileName.isEmpty())
        dialog.selectFile(saveFileName);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    saveFileName = dialog.selectedFiles().constFirst();
    if (!filters.empty())
        saveFilter = dialog.selectedNameFilter();
    return saveFileName;
}

JavaScriptEditorDialog::JavaScriptEditorDialog(SnippetTargetLookup selectedTabEditor, QWidget *parent)
    : ScriptEditorDialog(ScriptLanguage::JavaScript, std::move(selectedTabEditor), parent)
{
}

VBScriptEditorDialog::VBScriptEditorDialog(SnippetTargetLookup selectedTabEditor, QWidget *parent)
    : ScriptEditorDialog(ScriptLanguage::VBScript, std::move(selectedTabEditor), parent)
{
}
