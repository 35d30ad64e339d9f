// SPDX-License-Identifier: MIT
#include "controllers/programme_talk_model.h"

#include <QCoreApplication>
#include <QStringList>

#include "controllers/local_formats.h"

#include "programme/outside_text.h"
#include "programme/programme.h"

namespace tockwell {

namespace {

// "Ada, Grace": each name in an isolate, so none can reorder the commas or the "ran
// 10:01 to 10:20" the panel sets after them.
QString speakersText(const programme::Talk& talk) {
    QStringList names;
    for (const std::string& name : talk.speakers) {
        names += QString::fromStdString(programme::isolated(name));
    }
    return names.join(QStringLiteral(", "));
}

// "10:31 to 10:53": when a finished talk actually ran, in the schedule's time.
QString actualText(const programme::Talk& talk, const programme::TalkRecord& record) {
    if (!record.actualStart || !record.stop) return {};
    return ProgrammeTalkModel::tr("%1 to %2", "when a talk ran: its start and its stop")
        .arg(LocalFormats::timeOfDay(*record.actualStart, talk.utcOffset),
             LocalFormats::timeOfDay(*record.stop, talk.utcOffset));
}

}  // namespace

void ProgrammeTalkModel::setProgramme(const programme::Programme* programme) {
    beginResetModel();
    programme_ = programme;
    rows_ = rowCount();
    endResetModel();
}

// The list is a room's day (tens of rows): every row is said to have changed, which is
// cheaper to get right than finding the ones that did. Not a reset while the rows stay
// the same: a reset sends the panel's list back to its top, away from the row clicked.
void ProgrammeTalkModel::refresh() {
    if (rowCount() != rows_) {
        beginResetModel();
        rows_ = rowCount();
        endResetModel();
        return;
    }
    if (rows_ > 0) emit dataChanged(index(0), index(rows_ - 1));
}

int ProgrammeTalkModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || programme_ == nullptr) return 0;
    return static_cast<int>(programme_->size());
}

QVariant ProgrammeTalkModel::data(const QModelIndex& index, int role) const {
    if (programme_ == nullptr || !index.isValid() || index.row() >= rowCount()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const programme::Talk& talk = programme_->talk(row);
    switch (role) {
        case StartRole:
            return LocalFormats::timeOfDay(talk.start, talk.utcOffset);
        case TitleRole:
            return QString::fromStdString(talk.title);
        case SpeakersRole:
            return speakersText(talk);
        case ProfileRole:
            return QString::fromStdString(programme_->profile(row).lengthsText());
        case TalkMinutesRole:
            return static_cast<int>(programme_->profile(row).talk);
        case DiscussionMinutesRole:
            return static_cast<int>(programme_->profile(row).discussion);
        case CurrentRole:
            return programme_->currentIndex() == row;
        case FinishedRole:
            return programme_->finished(row);
        case ActualRole:
            return actualText(talk, programme_->record(row));
        default:
            return {};
    }
}

QHash<int, QByteArray> ProgrammeTalkModel::roleNames() const {
    return {{StartRole, "start"},
            {TitleRole, "title"},
            {SpeakersRole, "speakers"},
            {ProfileRole, "profile"},
            {TalkMinutesRole, "talkMinutes"},
            {DiscussionMinutesRole, "discussionMinutes"},
            {CurrentRole, "current"},
            {FinishedRole, "finished"},
            {ActualRole, "actual"}};
}

}  // namespace tockwell
