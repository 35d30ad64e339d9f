// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

namespace tockwell {

namespace programme {
class Programme;
}

// The talks of the programme for the panel's list: start, title, speakers, profile,
// and what happened so far. It reads the programme it is pointed at; the owner calls
// refresh() after anything changed (a stop, a reload, a choice in the panel).
class ProgrammeTalkModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The programme controller owns the talk list")

public:
    enum Role {
        StartRole = Qt::UserRole + 1,
        TitleRole,
        SpeakersRole,
        ProfileRole,
        TalkMinutesRole,
        DiscussionMinutesRole,
        CurrentRole,
        FinishedRole,
        ActualRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setProgramme(const programme::Programme* programme);
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const programme::Programme* programme_ = nullptr;
    // The rows the views were last told of.
    int rows_ = 0;
};

}  // namespace tockwell
