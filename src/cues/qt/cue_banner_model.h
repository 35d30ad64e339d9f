// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include "cues/cue_board.h"

namespace tockwell::cues {

// The wall clock's time of day (local time), for the board's acknowledgements.
TimeOfDay localTimeOfDay();

// The cue board as the screens see it: the banner of the normal window, the compact
// timer and full screen bind to these properties, and Page Up or a click on the
// banner calls acknowledge(). Made and owned by the app; the screens reach it as the
// `cues` property of the key actions (ShortcutActions), which the app sets.
class CueBannerModel : public QObject {
    Q_OBJECT
    // A card is on screen and not yet acknowledged.
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    // The card's text: plain text, to be shown with Text.PlainText.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // Grows with every card sent; the banner flashes again when it changes.
    Q_PROPERTY(int serial READ serial NOTIFY changed)

public:
    explicit CueBannerModel(CueBoard& board, QObject* parent = nullptr);
    ~CueBannerModel() override;

    bool showing() const;
    QString text() const;
    int serial() const;

    // The speaker saw the card: Page Up (the clicker's back button) or a click on the
    // banner. Nothing when no card is showing.
    Q_INVOKABLE void acknowledge();

signals:
    void changed();

private:
    CueBoard& board_;
    CueBoard::ListenerId listenerId_;
};

}  // namespace tockwell::cues
