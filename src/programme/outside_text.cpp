// SPDX-License-Identifier: MIT
#include "programme/outside_text.h"

#include <cstdint>
#include <vector>

namespace tockwell::programme {
namespace {

// The directional formatting characters are all three bytes in UTF-8: E2 80 AA..AE
// (LRE, RLE, PDF, LRO, RLO) and E2 81 A6..A9 (LRI, RLI, FSI, PDI).
enum class Mark { None, Embedding, PopEmbedding, Isolate, PopIsolate };

Mark markAt(std::string_view text, std::size_t at) {
    if (text.size() - at < 3 || static_cast<std::uint8_t>(text[at]) != 0xE2) return Mark::None;
    const auto second = static_cast<std::uint8_t>(text[at + 1]);
    const auto third = static_cast<std::uint8_t>(text[at + 2]);
    if (second == 0x80) {
        if (third == 0xAC) return Mark::PopEmbedding;
        if (third >= 0xAA && third <= 0xAE) return Mark::Embedding;
    } else if (second == 0x81) {
        if (third == 0xA9) return Mark::PopIsolate;
        if (third >= 0xA6 && third <= 0xA8) return Mark::Isolate;
    }
    return Mark::None;
}

constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";

}  // namespace

std::string balancedBidi(std::string_view text) {
    // Pairing as the bidirectional algorithm pairs them: a PDF closes the latest
    // embedding opened after the latest open isolate, a PDI closes the latest open
    // isolate and every embedding opened inside it.
    struct Open {
        Mark kind;
        std::size_t at;  // byte offset in `text`
    };
    std::vector<Open> open;
    std::vector<std::size_t> dropped;  // byte offsets of marks without a partner
    for (std::size_t at = 0; at < text.size(); ++at) {
        switch (markAt(text, at)) {
            case Mark::None:
                continue;
            case Mark::Embedding:
            case Mark::Isolate:
                open.push_back({markAt(text, at), at});
                break;
            case Mark::PopEmbedding:
                if (!open.empty() && open.back().kind == Mark::Embedding) {
                    open.pop_back();
                } else {
                    dropped.push_back(at);
                }
                break;
            case Mark::PopIsolate: {
                std::size_t isolate = open.size();
                while (isolate > 0 && open[isolate - 1].kind != Mark::Isolate) --isolate;
                if (isolate == 0) {
                    dropped.push_back(at);
                } else {
                    open.resize(isolate - 1);
                }
                break;
            }
        }
        at += 2;
    }
    for (const Open& left : open) dropped.push_back(left.at);
    if (dropped.empty()) return std::string(text);
    std::vector<bool> drop(text.size(), false);
    for (const std::size_t at : dropped) drop[at] = true;
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (drop[at]) {
            at += 2;
            continue;
        }
        out.push_back(text[at]);
    }
    return out;
}

std::string isolated(std::string_view text) {
    if (text.empty()) return {};
    std::string out(kFirstStrongIsolate);
    out += balancedBidi(text);
    out += kPopDirectionalIsolate;
    return out;
}

}  // namespace tockwell::programme
