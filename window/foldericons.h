#pragma once

#include <QFileIconProvider>

#include <array>
#include <mutex>

// The icons of the folder list, which shows folders only: a folder gets the icon the platform
// gives it, while the files the folder model also reads get none. Their icon and their type
// would each cost a look into the database of file types, for every file of every folder read.
// The platform gives every folder of a kind (a volume's root, a link, the home folder, any other)
// the same icon, which takes the style a look into the icon theme and three pictures to read:
// each kind's is made once and shared, from whichever thread the folder model asks on.
class FolderIcons : public QFileIconProvider
{
public:
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
    using QFileIconProvider::icon;

private:
    mutable std::mutex made;
    mutable std::array<QIcon, 4> kinds;
    mutable std::array<bool, 4> known{};
};
