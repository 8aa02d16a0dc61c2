/*
 * Hands a screen to its listeners, or answers it as closed.
 */
#include "platform/services/standins/StandIn.h"

#include "platform/core/MainThread.h"

void StandIn::Show(const StandInScreen& screen) {
    if (onShow.HasListeners()) {
        onShow.Raise(screen);
    } else if (screen.onAnswer) {
        // Posted, so the caller finishes first.
        MainThread::Post(std::bind_front(screen.onAnswer, std::nullopt));
    }
}
