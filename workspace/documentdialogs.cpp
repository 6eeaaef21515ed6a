/*
 * Asks for a path to open or save with one shared dialog routine. An accepted answer leaves its
 * path and filter in the object, and the next dialog of either kind starts from them.
 */
#include "documentdialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>

namespace {
// The position of the "*.*" entry in filterList; it must move if the list is reordered.
constexpr int allFilesFilter = 2;
}

DocumentDialogs::DocumentDialogs()
    : filterList{QCoreApplication::translate("DocumentDialogs", "Documenti HTML (*.htm )"),
                 QCoreApplication::translate("DocumentDialogs", "Documenti HTML (*.html )"),
                 QCoreApplication::translate("DocumentDialogs", "Tutti i file(*.*)")}
{
}

std::optional<QString> DocumentDialogs::askOpenPath(QWidget *parent)
{
    return ask(parent, false);
}

std::optional<QString> DocumentDialogs::askSavePath(QWidget *parent)
{
    return ask(parent, true);
}

std::optional<QString> DocumentDialogs::ask(QWidget *parent, bool save)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    // Qt's own dialog speaks the program's language and is the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(filterList);

    // "*.*" means every file to the user; on this file system it would hide names without a
    // dot, so that entry lists everything.
    auto *model = dialog.findChild<QFileSystemModel *>();
    const auto applyFilter = [&, model](const QString &filter) {
        if (model && filter == filterList.at(allFilesFilter))
            model->setNameFilters({});
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, applyFilter);
    dialog.selectNameFilter(filterList.at(filterIndex));
    // Selecting a filter from code does not emit filterSelected, so the remembered one is applied
    // by hand.
    applyFilter(filterList.at(filterIndex));
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);

    // Cancelling returns before the assignments below, so the earlier path and filter stay.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    fileName = dialog.selectedFiles().constFirst();
    // indexOf gives -1 for a filter not in the list; the maximum turns that into 0, a valid index
    // for the next at().
    filterIndex = std::max<int>(0, filterList.indexOf(dialog.selectedNameFilter()));
    return fileName;
}
