#pragma once

#include <QFileIconProvider>

// The icons of the folder list, which shows folders only: a folder gets the icon the platform
// gives it, while the files the folder model also reads get none. Their icon and their type
// would each cost a look into the database of file types, for every file of every folder read.
class FolderIcons : public QFileIconProvider
{
public:
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
    using QFileIconProvider::icon;
};
