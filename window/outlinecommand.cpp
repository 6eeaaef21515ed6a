#include "outlinecommand.h"

#include "commandset.h"
#include "documenteditor.h"
#include "outlinepane.h"
#include "workspace.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

OutlineCommand::OutlineCommand(Workspace &workspace, QSplitter *splitter, int index, QObject *parent)
    : QObject(parent), workspace(workspace)
{
    box = new QWidget(splitter);
    box->setObjectName(QStringLiteral("outlineBox"));
    auto *title = new QLabel(tr("Struttura della pagina"), box);
    auto *close = new QToolButton(box);
    close->setObjectName(QStringLiteral("closeOutline"));
    close->setText(tr("Chiudi"));
    close->setAccessibleName(tr("Chiudi la struttura della pagina"));
    close->setToolTip(tr("Chiudi la struttura della pagina"));
    close->setAutoRaise(true);
    outline = new OutlinePane(box);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(4, 0, 0, 0);
    top->addWidget(title, 1);
    top->addWidget(close);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(outline, 1);
    box->hide();
    splitter->insertWidget(index, box);
    splitter->setStretchFactor(index, 0);

    pause.setSingleShot(true);
    pause.setInterval(pauseMs);
    connect(&pause, &QTimer::timeout, this, &OutlineCommand::refresh);
    // Each edit only starts the pause again: nothing is read while the user types. Editors move
    // between slots when a page is closed, so the editor is compared, not its slot.
    workspace.forEveryEditor(this, [this](DocumentEditor *editor) {
        connect(editor, &DocumentEditor::edited, this, [this, editor] { edited(editor); });
        connect(editor, &DocumentEditor::replaced, this, [this, editor] { edited(editor); });
    });
    connect(&workspace, &Workspace::tabSwitched, this, [this] {
        if (isOn())
            refresh();
    });
    connect(outline, &OutlinePane::jumpTo, this, &OutlineCommand::jump);
    connect(close, &QToolButton::clicked, this, [this] { setOn(false); });
}

void OutlineCommand::declareCommand(CommandSet &commands)
{
    item = commands.declare("outline")
               .caption(QT_TRANSLATE_NOOP("Commands", "Struttura della pagina"))
               .checkable()
               .runs([this] { setOn(item->isChecked()); })
               .action();
}

bool OutlineCommand::isOn() const
{
    return !box->isHidden();
}

void OutlineCommand::setOn(bool on)
{
    if (item)
        item->setChecked(on);
    if (on == isOn())
        return;
    box->setVisible(on);
    pause.stop();
    if (on) {
        // A column beside the documents, which keep most of the width.
        auto *splitter = static_cast<QSplitter *>(box->parentWidget());
        QList<int> sizes = splitter->sizes();
        const int at = splitter->indexOf(box);
        const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
        const int wanted = std::clamp(total / 4, 160, 320);
        if (at > 0 && total > 0 && sizes[at] > wanted) {
            sizes[0] += sizes[at] - wanted;
            sizes[at] = wanted;
            splitter->setSizes(sizes);
        }
        refresh();
    } else {
        // Nothing is kept of a page that is not shown.
        outline->showEntries({});
        outlined = nullptr;
    }
}

void OutlineCommand::edited(DocumentEditor *editor)
{
    if (isOn() && editor == workspace.activeEditor())
        pause.start();
}

void OutlineCommand::refresh()
{
    DocumentEditor *editor = workspace.activeEditor();
    // A page still going in piece by piece is looked at once it is whole.
    if (editor->isLoading()) {
        pause.start();
        return;
    }
    // The entries of another page are no place to jump to.
    if (editor != outlined)
        outline->showEntries({});
    outlined = editor;
    if (editor->byteCount() > largestPage) {
        outline->showNote(tr("La pagina supera %1 MB: la sua struttura non viene mostrata.").arg(largestPage >> 20));
        return;
    }
    outline->refresh(editor->utf8().toByteArray());
}

void OutlineCommand::jump(qsizetype position)
{
    DocumentEditor *editor = workspace.activeEditor();
    if (editor != outlined)
        return;
    // Typed since the outline was worked out, the page may have become shorter.
    position = std::min(position, editor->byteCount());
    editor->selectBytes(position, position);
    editor->giveFocus();
}
