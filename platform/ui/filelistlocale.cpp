/*
 * Puts a proxy between Qt's file list and its view that rewrites the size and date columns in the
 * program's QLocale and passes everything else through.
 */
#include "platform/ui/filelistlocale.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace qv {

namespace {

// The columns of Qt's file list.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

class ProgramLocaleFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        // Other roles, and a source that is not a file-system model, keep Qt's own text.
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale locale;
        // Folders keep Qt's size text; files get a traditional-format size with two decimals.
        if (index.column() == kSizeColumn && !files->isDir(source))
            return locale.formattedDataSize(files->size(source), 2, QLocale::DataSizeTraditionalFormat);
        if (index.column() == kDateColumn)
            return locale.toString(files->lastModified(source), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

void useProgramLocaleInFileList(QFileDialog &dialog)
{
    dialog.setProxyModel(new ProgramLocaleFileList(&dialog));
}

} // namespace qv
