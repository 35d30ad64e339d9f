// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "cues/qt/cue_banner_model.h"

namespace tockwell {

// The cue card's model as a type of the Tockwell module, so the screens bind to its
// properties by type. It lives in src/cues; the app makes it.
struct CueBannerModelForeign {
    Q_GADGET
    QML_FOREIGN(tockwell::cues::CueBannerModel)
    QML_NAMED_ELEMENT(CueBannerModel)
    QML_UNCREATABLE("The app makes the cue card's model")
};

}  // namespace tockwell
