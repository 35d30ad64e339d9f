// SPDX-License-Identifier: MIT
#include "home_environment.h"

#include <QQuickStyle>
#include <optional>

namespace tockwell {
namespace {

// HomeServices holds references, so it cannot be assigned; emplace replaces it.
std::optional<HomeServices>& storedServices() {
    static std::optional<HomeServices> services;
    return services;
}

}  // namespace

void setHomeServices(const HomeServices& services) {
    storedServices().emplace(services);
}

const HomeServices* currentHomeServices() {
    const auto& services = storedServices();
    return services ? &*services : nullptr;
}

void selectControlsStyle() {
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

}  // namespace tockwell
