/*
 * Edits two program paths in line edits that are themselves the state: the getters and setters go
 * straight to the boxes, with no other copy of the current values. showEvent() remembers the texts
 * at opening, reject() puts them back, and accept() keeps them and writes both to the settings
 * files. The same object is meant to be shown again and again, so each opening takes a new
 * snapshot.
 */
#include "browserpathsdialog.h"

#include "messages.h"
#include "settingsfile.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

BrowserPathsDialog::BrowserPathsDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Browser esterno"));
    setModal(true);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    auto *label1 = new QLabel(tr("Percorso di Internet Explorer"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setBuddy(Text1);
    auto *label2 = new QLabel(tr("Percorso di Netscape Navigator"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setBuddy(Text2);

    auto *browse1 = new QPushButton(tr("Cerca"), this);
    browse1->setObjectName(QStringLiteral("Command1"));
    // Not auto-default, so that Return stays with OK even when a browse button has the focus.
    browse1->setAutoDefault(false);
    auto *browse2 = new QPushButton(tr("Cerca"), this);
    browse2->setObjectName(QStringLiteral("Command2"));
    browse2->setAutoDefault(false);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("Command3"));
    ok->setDefault(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(label1, 0, 1);
    layout->addWidget(browse1, 1, 0);
    layout->addWidget(Text1, 1, 1);
    layout->addWidget(label2, 2, 1);
    layout->addWidget(browse2, 3, 0);
    layout->addWidget(Text2, 3, 1);
    layout->addWidget(ok, 4, 0, 1, 2, Qt::AlignCenter);
    layout->setColumnStretch(1, 1);
    // The height comes from the layout, so this must follow the adding of every widget.
    setFixedSize(420, sizeHint().height());

    connect(browse1, &QPushButton::clicked, this,
            [this] { browse(Text1, tr("Cerca Explorer")); });
    connect(browse2, &QPushButton::clicked, this,
            [this] { browse(Text2, tr("Cerca Navigator")); });
    connect(ok, &QPushButton::clicked, this, &BrowserPathsDialog::accept);
}

QString BrowserPathsDialog::explorerPath() const { return Text1->text(); }
QString BrowserPathsDialog::navigatorPath() const { return Text2->text(); }
// A path set while the dialog is hidden becomes part of the next snapshot; one set while it is
// open is undone by reject().
void BrowserPathsDialog::setExplorerPath(const QString &path) { Text1->setText(path); }
void BrowserPathsDialog::setNavigatorPath(const QString &path) { Text2->setText(path); }

void BrowserPathsDialog::browse(QLineEdit *box, const QString &title)
{
    QFileDialog dialog(this, title);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    // Qt wants this option set before the dialog's other properties, so it comes ahead of the file
    // and accept modes.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Cancelling leaves the box as it was.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        box->setText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

void BrowserPathsDialog::accept()
{
    // Closes first: slots on accepted() can read the new paths from the boxes, but the files are
    // not written yet.
    QDialog::accept();
    const SettingsFiles::Value values[] = {
        {SettingsFiles::explorerFile, Text1->text()},
        {SettingsFiles::navigatorFile, Text2->text()},
    };
    // The parent owns the message because this dialog is already hidden. A failed write does not
    // undo the boxes, so the new paths stay in use.
    if (const auto problem = SettingsFiles::writeAll(values))
        Messages::error(parentWidget(), *problem);
}

void BrowserPathsDialog::showEvent(QShowEvent *event)
{
    shownPaths = {Text1->text(), Text2->text()};
    QDialog::showEvent(event);
}

// QDialog's close event also ends in reject(), so this covers the window manager's close too.
void BrowserPathsDialog::reject()
{
    // Restored before the base call, so that slots on rejected() already read the old paths.
    Text1->setText(shownPaths.first);
    Text2->setText(shownPaths.second);
    QDialog::reject();
}
