// SPDX-License-Identifier: MIT
#include "cues/qt/cue_banner_model.h"

#include <QTime>

namespace tockwell::cues {

// Passes the board's card to QML and the speaker's acknowledgement back; the model caches nothing,
// so a property read takes the current card, and a change on the board emits the one changed
// signal.
TimeOfDay localTimeOfDay() {
    const QTime now = QTime::currentTime();
    return {now.hour(), now.minute(), now.second()};
}

CueBannerModel::CueBannerModel(CueBoard& board, QObject* parent) : QObject(parent), board_(board) {
    listenerId_ = board_.addChangeListener([this] { emit changed(); });
}

CueBannerModel::~CueBannerModel() {
    // The listener captures this, so it must go before the object does; the board must therefore
    // outlive the model.
    board_.removeChangeListener(listenerId_);
}

bool CueBannerModel::showing() const {
    return board_.card().status == CardStatus::Showing;
}

QString CueBannerModel::text() const {
    return QString::fromStdString(board_.card().text);
}

int CueBannerModel::serial() const {
    // Wraps only after two billion cards.
    return static_cast<int>(board_.card().serial & 0x7FFFFFFF);
}

void CueBannerModel::acknowledge() {
    board_.acknowledge();
}

}  // namespace tockwell::cues
