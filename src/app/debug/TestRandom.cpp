/*
 * Seeds a generator of its own at start, so the logged number depends on the seed field alone.
 */
#include "app/debug/TestRandom.h"

#include "app/log/MyLog.h"
#include "platform/core/Random.h"

void TestRandom::Describe(Type<TestRandom>& type) {
    type.Field("seed", &TestRandom::seed);
}
REGISTER_TYPE(TestRandom);

void TestRandom::OnStart() {
    Random random(seed);
    MyLog::Log(random.Next());
}
