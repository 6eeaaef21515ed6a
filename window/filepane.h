#pragma once

#include <QString>
#include <QWidget>

class FileListModel;
class QComboBox;
class QFileSystemModel;
class QListView;
class QModelIndex;
class QTreeView;
class VolumeTreeFilter;

// The full path of the file called name in folder, joined the platform's way: a root folder
// ("/", "C:/") is followed directly by the name, any other folder by one separator and the name.
QString fileInFolder(const QString &folder, const QString &name);

// The folder a volume opens at when it is chosen: the program's current folder when it lies on
// that volume, otherwise the volume's root.
QString startFolderOfVolume(const QString &volumeRoot, const QString &currentPath,
                            const QString &volumeOfCurrentPath);

// The left column of the main window: the mounted volumes (Drive1), the folders of the chosen
// volume (Dir1), and the HTML pages (File1) and images (File2) of the chosen folder. It starts
// at the program's current folder. The pane opens nothing itself: double-clicks come out as
// signals for the main window's commands.
class FilePane : public QWidget
{
    Q_OBJECT
public:
    explicit FilePane(QWidget *parent = nullptr);
    ~FilePane() override;

    // The folder both file lists show.
    QString currentFolder() const { return folder; }
    // The root of the volume the folder list shows.
    QString currentVolume() const { return volume; }

    // Shows folder in the folder list and in both file lists, moving to its volume when it lies
    // outside the one shown. A folder that cannot be read leaves the pane as it was: false.
    bool setFolder(const QString &folder);

    // The four lists together; the preview turns them off while it shows.
    void setControlsEnabled(bool enabled);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // A page was double-clicked (or Enter pressed on it) in File1: its full path.
    void htmlFileChosen(const QString &path);
    // An image was double-clicked (or Enter pressed on it) in File2: its name alone, without
    // the folder.
    void imageChosen(const QString &fileName);
    // A page was chosen whose name is not UTF-8, which the program's file functions cannot
    // reach by name: its path as shown.
    void unusableNameChosen(const QString &shownPath);

private:
    void fillVolumes();
    void selectVolumeEntry(const QString &root);
    void chooseVolume(int entry);
    void openFolder(const QModelIndex &index);
    bool showFolder(const QString &path, const QString &volumeRoot);
    void showVolume(const QString &root);
    void markFolder();
    bool isAboveFolder(const QModelIndex &index) const;
    void keepFolderInView();

    QComboBox *Drive1;
    QTreeView *Dir1;
    QListView *File1;
    QListView *File2;
    QFileSystemModel *folders;
    VolumeTreeFilter *volumeTree;
    FileListModel *pages;
    FileListModel *images;
    QString volume;
    QString folder;
    bool followFolder = false;
};
