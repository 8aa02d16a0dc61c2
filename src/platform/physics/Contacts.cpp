/*
 * Turns the state after a physics step into enter and exit events by comparing it with the step
 * before. `Find` sets the last results aside, gathers trigger overlaps and solid touches, and puts
 * both into key order without repeats. `Report` then takes differences of those sorted lists and
 * calls the listeners on both sides of a pair. `Find` has to run once before each `Report`,
 * because a second `Find` replaces the earlier state and loses the changes in between.
 */
#include "platform/physics/Contacts.h"

#include "platform/physics/Solid.h"

namespace {

/// How far physics took a collider in the last step. A move by code is a jump and crosses nothing.
Vec3 FlightOf(const Volume& volume) {
    const Rigidbody* body = volume.Body();
    return body && !body->IsKinematic() ? body->Velocity() * Time::physicsStep : Vec3(0);
}

void Tell(const Ref<Collider>& own, const Ref<Collider>& other, const std::function<void(ContactListener&)>& call) {
    if (!own || !other) return;
    std::vector<Ref<Component>> components = own->Self().GetComponents<Component>();
    // A body on the collider's own object is skipped, since its components are already in the list
    // and would be told twice.
    if (const Ref<Rigidbody> body = own->Body(); body && &body->Self() != &own->Self()) {
        std::ranges::move(body->Self().GetComponents<Component>(), std::back_inserter(components));
    }
    for (const Ref<Component>& component : components) {
        auto* listener = dynamic_cast<ContactListener*>(component.Get());
        // Checked anew before each call, because the listener before may have destroyed a
        // component or the other collider, or switched an object off.
        if (listener && other && component->Self().IsActiveInHierarchy()) Log::Guard([&] { call(*listener); });
    }
}

}  // namespace

void Contacts::Find(std::span<Volume* const> volumes, const CrowdDispatcher& dispatcher) {
    earlierOverlaps = std::exchange(overlaps, {});
    earlierTouches = std::exchange(touches, {});
    FindOverlaps(volumes);
    FindTouches(dispatcher);
    Settle(overlaps);
    Settle(touches);
}

void Contacts::Report() {
    // Held before any listener runs, since one may destroy what another touched.
    std::vector<Pair> touched;
    for (const Touch& touch : Missing(touches, earlierTouches))
        touched.push_back({touch.key, touch.first, touch.second, 0, touch.point});
    const auto tellBoth = [](const Pair& pair, const auto& call) {
        Tell(pair.first, pair.second, [&](ContactListener& listener) { call(listener, *pair.second); });
        Tell(pair.second, pair.first, [&](ContactListener& listener) { call(listener, *pair.first); });
    };
    // With the arguments swapped the difference is what has ended: overlaps of the last step that
    // this one lacks.
    for (const Pair& pair : Missing(earlierOverlaps, overlaps))
        tellBoth(pair, std::mem_fn(&ContactListener::OnTriggerExit));
    // A shot that crosses two units in one step hears of the nearer first.
    std::vector<Pair> entered = Missing(overlaps, earlierOverlaps);
    // Stable, so pairs that met at the same moment stay in key order.
    std::ranges::stable_sort(entered, {}, &Pair::when);
    for (const Pair& pair : entered) tellBoth(pair, std::mem_fn(&ContactListener::OnTriggerEnter));
    for (const Pair& pair : touched) {
        tellBoth(pair,
                 [&](ContactListener& listener, Collider& other) { listener.OnCollisionEnter({other, pair.point}); });
    }
}

Contacts::Pair Contacts::MakePair(const Volume& one, const Volume& other) {
    // The smaller serial comes first, so serials 7 and 3 give the key (3, 7) whichever collider
    // was found first, and the pair is recognised in the next step.
    return {std::minmax(one.serial, other.serial), one.collider, other.collider};
}

Contacts::Touch Contacts::MakeTouch(const Volume& one, const Volume& other, Vec3 point) {
    return {std::minmax(one.serial, other.serial), &one.collider, &other.collider, point};
}

template <class Found>
std::vector<Found> Contacts::Missing(const std::vector<Found>& now, const std::vector<Found>& earlier) {
    std::vector<Found> missing;
    // One pass over both lists, which works because `Settle` has sorted them: keys (1, 2) and (1,
    // 5) against an earlier (1, 2) leave (1, 5).
    std::ranges::set_difference(now, earlier, std::back_inserter(missing), {}, &Found::key, &Found::key);
    return missing;
}

template <class Found>
void Contacts::Settle(std::vector<Found>& pairs) {
    // Most come sorted, as the crowd's touches do block by block: only the rest is sorted, and merged in.
    const auto sorted = std::ranges::is_sorted_until(pairs, {}, &Found::key);
    std::ranges::stable_sort(sorted, pairs.end(), {}, &Found::key);
    std::ranges::inplace_merge(pairs.begin(), sorted, pairs.end(), {}, &Found::key);
    // Sorting and merging are stable, so the entry that stays is the one found first.
    const auto repeats = std::ranges::unique(pairs, {}, &Found::key);
    pairs.erase(repeats.begin(), repeats.end());
}

void Contacts::FindOverlaps(std::span<Volume* const> volumes) {
    for (std::vector<Entry>& layer : layers) layer.clear();
    triggers.clear();
    for (Volume* volume : volumes) {
        if (!volume->detects) continue;
        volume->Refresh();
        const Vec3 flight = FlightOf(*volume);
        // The bounds are those at the end of the step; sweeping them back by the flight covers the
        // way there.
        const Entry& entry = layers[volume->layer.index].emplace_back(volume->bounds.Swept(-flight), flight, volume);
        if (volume->collider.IsTrigger()) triggers.push_back(entry);
    }

    for (const auto& [swept, flight, trigger] : triggers) {
        const LayerMask met = trigger->layer.CollidesWith();
        for (int layer = 0; layer < static_cast<int>(layers.size()); ++layer) {
            if (!met.Contains({layer})) continue;
            for (const Entry& entry : layers[layer]) {
                const Volume& other = *entry.volume;
                // Two triggers would meet twice, once from each side. For serials 3 and 7 just the
                // turn of 3 goes on, and the equal serial keeps a trigger from meeting itself.
                if (!swept.Overlaps(entry.swept) || (other.collider.IsTrigger() && other.serial <= trigger->serial))
                    continue;
                if (!trigger->Meets(other) || !(trigger->Body() || other.Body())) continue;
                // The other is treated as standing still while the trigger makes the relative
                // motion. Flights of 3 and 1 along one axis leave 2, so the trigger starts 2
                // behind its end pose; equal flights leave no motion.
                const Vec3 motion = flight - entry.flight;
                const btTransform start(trigger->pose.getBasis(), trigger->pose.getOrigin() - ToBullet(motion));
                if (const auto when = other.FirstTouch(*trigger->shape, start, motion)) {
                    overlaps.emplace_back(MakePair(*trigger, other)).when = *when;
                }
            }
        }
    }
}

void Contacts::FindTouches(const CrowdDispatcher& dispatcher) {
    for (const CrowdDispatcher::Touch& touch : dispatcher.Touches())
        touches.push_back(MakeTouch(*touch.member, *touch.block, FromBullet(touch.point)));
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold for two bodies that are merely near each other, and it has no
        // contacts until they touch.
        if (manifold.getNumContacts() == 0) continue;
        // The first contact point stands for the whole touch, however many the manifold holds.
        touches.push_back(MakeTouch(*Solid::LeadOf(manifold.getBody0()), *Solid::LeadOf(manifold.getBody1()),
                                    FromBullet(manifold.getContactPoint(0).getPositionWorldOnA())));
    }
}
