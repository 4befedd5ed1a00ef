#include "BareTextModel.h"

int BareTextModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(texts_.size());
}

QVariant BareTextModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= texts_.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return texts_.at(index.row());
    if (role == SortRole)
        return keys_.at(index.row());
    if (role == FilterRole)
        return filterTexts_.isEmpty() ? texts_.at(index.row()) : filterTexts_.at(index.row());
    return QVariant();
}

bool BareTextModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= texts_.size())
        return false;
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        texts_[index.row()] = value.toString();
    else if (role == SortRole)
        keys_[index.row()] = value.toLongLong();
    else
        return false;
    emit dataChanged(index, index, { role });
    return true;
}

void BareTextModel::Reset(QVector<QString> texts, QVector<qint64> keys, QVector<QString> filterTexts)
{
    beginResetModel();
    keys.resize(texts.size());
    if (!filterTexts.isEmpty())
        filterTexts.resize(texts.size());
    texts_ = std::move(texts);
    keys_ = std::move(keys);
    filterTexts_ = std::move(filterTexts);
    endResetModel();
}

void BareTextModel::Insert(int row, const QVector<QString>& texts, const QVector<qint64>& keys)
{
    if (texts.isEmpty())
        return;
    beginInsertRows(QModelIndex(), row, row + int(texts.size()) - 1);
    QVector<qint64> k = keys;
    k.resize(texts.size());
    texts_.insert(row, texts.size(), QString());
    keys_.insert(row, texts.size(), 0);
    if (!filterTexts_.isEmpty())
        filterTexts_.insert(row, texts.size(), QString());
    for (int i = 0; i < texts.size(); ++i) {
        texts_[row + i] = texts.at(i);
        keys_[row + i] = k.at(i);
    }
    endInsertRows();
}

void BareTextModel::Remove(int row, int count)
{
    if (count <= 0)
        return;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    texts_.remove(row, count);
    keys_.remove(row, count);
    if (!filterTexts_.isEmpty())
        filterTexts_.remove(row, count);
    endRemoveRows();
}

void BareTextModel::Replace(int row, const QString& text, qint64 key)
{
    texts_[row] = text;
    keys_[row] = key;
    const QModelIndex at = index(row);
    emit dataChanged(at, at);
}
