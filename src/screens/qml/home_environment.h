// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "home/home_services.h"

namespace tockwell {

// The platform services one home screen is built on, handed to the app root when it
// is created (`Tockwell`'s required property `environment`) and from there to the
// screen's controller. Whoever creates the root makes one, so two roots in one
// process can run on services of their own. It refers to the services without owning
// them: its maker keeps them alive for as long as the screen exists.
class HomeEnvironment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app hands its services to the root at creation")

public:
    explicit HomeEnvironment(const HomeServices& services, QObject* parent = nullptr)
        : QObject(parent), services_(services) {}

    const HomeServices& services() const { return services_; }

private:
    HomeServices services_;
};

}  // namespace tockwell
