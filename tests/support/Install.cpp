/*
 * Runs work in forked processes and keeps what must outlast them: the clock in shared memory,
 * notes as files in the install's folder.
 */
#include "support/Install.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/Files.h"
#include "support/Game.h"

namespace {

int FailureCount() {
    // Outside a test, as in the benchmarks, failures gather in the program's own result.
    const testing::UnitTest& program = *testing::UnitTest::GetInstance();
    const testing::TestInfo* test = program.current_test_info();
    const testing::TestResult& result = test ? *test->result() : program.ad_hoc_test_result();
    int count = 0;
    for (int i = 0; i < result.total_part_count(); ++i) count += result.GetTestPartResult(i).failed();
    return count;
}

}  // namespace

DateTime Install::DefaultDate() {
    return *DateTime::Parse("2027-01-13T05:00:00");
}

Install::Install(DateTime utcNow, int seed) : seed(seed) {
    // Shared, so that time which passes in a child also passes for the parent and later children;
    // ordinary memory would be copied by the fork.
    void* memory = mmap(nullptr, sizeof(ManualClock), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    clock = new (memory) ManualClock(utcNow);
}

Install::~Install() {
    clock->~ManualClock();
    munmap(clock, sizeof(ManualClock));
}

bool Install::Launch(const std::function<void(Game&)>& play, LaunchOptions options) {
    return InOwnProcess([&] {
        Game game(*this, options);
        play(game);
    });
}

bool Install::InOwnProcess(const std::function<void()>& work) {
    // Otherwise the child would inherit unprinted output and print it a second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The fork copies failures already recorded, so only new ones count: 2 before and 3 after
        // give exit code 1.
        const int earlierFailures = FailureCount();
        try {
            work();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // Ends the child here, or it would go on with the rest of the tests.
        std::exit(FailureCount() > earlierFailures);
    }
    // Stays -1 if waitpid fails, which then counts as a failed launch.
    int status = -1;
    waitpid(child, &status, 0);
    if (status != 0) ADD_FAILURE() << "A launch " << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "failed");
    return status == 0;
}

void Install::Note(const std::string& key, const std::string& text) const {
    Files::Write(folder / "notes" / key, text);
}

std::string Install::Noted(const std::string& key) const {
    return Files::Read(folder / "notes" / key);
}
