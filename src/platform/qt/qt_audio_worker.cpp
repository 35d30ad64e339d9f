// SPDX-License-Identifier: MIT
#include "platform/qt/qt_audio_worker.h"

#include <utility>

#include <QMetaObject>

namespace tockwell {

// Queues replies for the receiver's thread; the mutex spans both the null check and the queueing,
// so close() cannot fall between them.
void AudioReplyChannel::post(std::function<void()> reply) {
    std::lock_guard lock(mutex_);
    if (receiver_ != nullptr) {
        QMetaObject::invokeMethod(receiver_, std::move(reply), Qt::QueuedConnection);
    }
}

void AudioReplyChannel::close() {
    std::lock_guard lock(mutex_);
    receiver_ = nullptr;
}

}  // namespace tockwell
