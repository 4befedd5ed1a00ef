#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVector>

// The baselines' model: a bare QAbstractListModel of texts, each with a
// number to sort by (SortRole) and a text to filter by (FilterRole, the
// shown text unless one is given), changed through the model's own row
// signals, as a plain Qt list would hold what the project's lists show.
class BareTextModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int SortRole = Qt::UserRole + 1;
    static constexpr int FilterRole = Qt::UserRole + 2;

    explicit BareTextModel(QObject* parent = nullptr) : QAbstractListModel(parent) { }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void Reset(QVector<QString> texts, QVector<qint64> keys = {}, QVector<QString> filterTexts = {});
    void Insert(int row, const QVector<QString>& texts, const QVector<qint64>& keys = {});
    void Remove(int row, int count);
    void Replace(int row, const QString& text, qint64 key = 0);
    const QString& Text(int row) const { return texts_.at(row); }

private:
    QVector<QString> texts_;
    QVector<qint64> keys_;
    QVector<QString> filterTexts_; // empty, or one a row
};
