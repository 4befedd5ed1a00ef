#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVector>

// The baselines' model: a bare QAbstractListModel of texts, each with a
// number to sort by (SortRole), changed through the model's own row
// signals, as a plain Qt list would hold what the project's lists show.
class BareTextModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit BareTextModel(QObject* parent = nullptr) : QAbstractListModel(parent) { }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void Reset(QVector<QString> texts, QVector<qint64> keys = {});
    void Insert(int row, const QVector<QString>& texts, const QVector<qint64>& keys = {});
    void Remove(int row, int count);
    void Replace(int row, const QString& text, qint64 key = 0);
    const QString& Text(int row) const { return texts_.at(row); }

private:
    QVector<QString> texts_;
    QVector<qint64> keys_;
};
