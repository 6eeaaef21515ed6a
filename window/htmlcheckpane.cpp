/*
 * Checks the HTML of one editor and shows the result as a list and as marks in that editor. check
 * hands a copy of the text to the checker, whose finished signal leads to showFindings; a click or
 * Return on a row then goes through jump to the finding's offset. The editor is held in a
 * QPointer, which becomes null when the editor is destroyed, so the steps that come later test it
 * before use.
 */
#include "htmlcheckpane.h"

#include "commandset.h"
#include "document.h"
#include "documenteditor.h"
#include "htmlchecker.h"
#include "treekeys.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Where each row keeps its finding's offset, on column 0, for jump to read back; the visible cells
// hold only line, column and message.
constexpr int offsetRole = Qt::UserRole;
}

HtmlCheckPane::HtmlCheckPane(QWidget *parent)
    : QWidget(parent), checker(new HtmlChecker(this)), status(new QLabel(this)),
      cancelButton(new QPushButton(tr("Annulla"), this)), list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("htmlCheckPane"));
    status->setObjectName(QStringLiteral("checkStatus"));
    cancelButton->setObjectName(QStringLiteral("cancelCheck"));
    auto *closeButton = new QPushButton(tr("Chiudi"), this);
    closeButton->setObjectName(QStringLiteral("closeCheck"));
    list->setObjectName(QStringLiteral("checkFindings"));
    list->setAccessibleName(tr("Risultati del controllo HTML"));
    list->setHeaderLabels({tr("Riga"), tr("Colonna"), tr("Messaggio")});
    list->setRootIsDecorated(false);
    // Lets the view measure one row and use its height for all, which matters in a long list.
    list->setUniformRowHeights(true);
    // Widths set once: sizing the columns to their contents would measure every finding.
    const int numberWidth = list->fontMetrics().horizontalAdvance(tr("Colonna")) + 24;
    list->setColumnWidth(0, numberWidth);
    list->setColumnWidth(1, numberWidth);
    list->header()->setStretchLastSection(true);
    // A strip under the editors: the documents keep most of the height.
    setMaximumHeight(200);

    auto *top = new QHBoxLayout;
    top->addWidget(status, 1);
    top->addWidget(cancelButton);
    top->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->addLayout(top);
    layout->addWidget(list, 1);
    hide();

    connect(checker, &HtmlChecker::finished, this, &HtmlCheckPane::showFindings);
    connect(cancelButton, &QPushButton::clicked, this, &HtmlCheckPane::cancel);
    connect(closeButton, &QPushButton::clicked, this, &HtmlCheckPane::close);
    // A click jumps, and so does Return; not the list's activation, which a double click sends
    // after the click that began it. The double click's second press took the keyboard back to
    // the list: it goes to the editor again.
    connect(list, &QTreeWidget::itemClicked, this, &HtmlCheckPane::jump);
    onReturnKey(list, [this](QTreeWidgetItem *item) { jump(item); });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (checkedEditor)
            checkedEditor->giveFocus();
    });
}

HtmlCheckPane::~HtmlCheckPane() = default;

void HtmlCheckPane::declareCommand(CommandSet &commands)
{
    commands.declare("checkhtml")
        .caption(QT_TRANSLATE_NOOP("Commands", "Controlla HTML"))
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F12)
        .runsOnPage(this, &HtmlCheckPane::checkPage);
}

void HtmlCheckPane::checkPage(Document &page)
{
    check(&page.editor());
}

void HtmlCheckPane::check(DocumentEditor *editor)
{
    // The marks go before the pointer moves to another editor; afterwards nothing here would know
    // where to remove them.
    if (checkedEditor)
        checkedEditor->setCheckMarks({});
    checkedEditor = editor;
    list->clear();
    status->setText(tr("Controllo dell’HTML in corso…"));
    cancelButton->setEnabled(true);
    show();
    // The check reads a copy: the user may go on typing meanwhile.
    checker->start(editor->utf8().toByteArray());
}

bool HtmlCheckPane::isChecking() const
{
    return checker->isRunning();
}

void HtmlCheckPane::cancel()
{
    // Without this test, a call after the findings have come in would replace their count with the
    // text for a cancelled check.
    if (!checker->isRunning())
        return;
    checker->cancel();
    cancelButton->setEnabled(false);
    status->setText(tr("Controllo annullato."));
}

void HtmlCheckPane::close()
{
    // The check is dropped first, then the marks, and the pointer is cleared last because the
    // marks are removed through it.
    checker->cancel();
    if (checkedEditor)
        checkedEditor->setCheckMarks({});
    checkedEditor = nullptr;
    list->clear();
    hide();
}

void HtmlCheckPane::showFindings(const std::vector<HtmlFinding> &findings)
{
    cancelButton->setEnabled(false);
    // The editor may have been destroyed while the check ran. There is then nothing to mark or
    // jump to, so the pane closes and checked() is not emitted.
    if (!checkedEditor) {
        close();
        return;
    }
    QList<QTreeWidgetItem *> items;
    for (const HtmlFinding &finding : findings) {
        auto *item = new QTreeWidgetItem({QString::number(finding.line), QString::number(finding.column),
                                          finding.message});
        item->setData(0, offsetRole, finding.offset);
        items << item;
    }
    // Adding the rows in one call spares the view an update for each; the list takes ownership of
    // them.
    list->addTopLevelItems(items);
    checkedEditor->setCheckMarks(findings);
    status->setText(findings.empty() ? tr("Nessun problema trovato.")
                    : findings.size() == 1 ? tr("1 segnalazione.")
                                           : tr("%1 segnalazioni.").arg(findings.size()));
    // Emitted last, so that whoever listens finds the list, the marks and the status already up to
    // date.
    Q_EMIT checked();
}

void HtmlCheckPane::jump(QTreeWidgetItem *item)
{
    if (!checkedEditor || !item)
        return;
    checkedEditor->setSelStart(item->data(0, offsetRole).toInt());
    checkedEditor->giveFocus();
}
