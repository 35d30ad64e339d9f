// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace lumaret {

class Engine;

// The registrar of one native plugin: its name and the engine it belongs to, through
// which the plugin reaches the engine's view (LumaretPluginRegistrarGetView).
class PluginRegistrar {
public:
    PluginRegistrar(std::string name, Engine& engine) : name_(std::move(name)), engine_(engine) {}
    PluginRegistrar(const PluginRegistrar&) = delete;
    PluginRegistrar& operator=(const PluginRegistrar&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }

private:
    std::string name_;
    Engine& engine_;
};

// The registrars of one engine, one per plugin name, made on first request and kept
// until the engine goes: plugins keep the registrar they were given and use it for as
// long as the engine lives.
class PluginRegistry {
public:
    explicit PluginRegistry(Engine& engine) : engine_(engine) {}
    // nullptr for an empty name.
    PluginRegistrar* registrarFor(std::string_view pluginName);

private:
    Engine& engine_;
    std::map<std::string, std::unique_ptr<PluginRegistrar>, std::less<>> registrars_;
};

}  // namespace lumaret
