/*
 * Tests the task scheduler. It is a doubly linked list between fixed head and tail nodes, sorted
 * by ascending priority. Each wzTaskRunStep calls every runnable task's current function from its
 * state table, with wzCurrentWork and wzCurrentState pointing at that task's payload and state
 * index. Work is the payload each test task carries: Spawn allocates it with sizeof(Work) extra
 * bytes and names it, and each state function logs that name into g_log, which Step clears and
 * joins after one step. The fixture initialises the list and sets the host to Playing before each
 * test, and frees the remaining tasks after it.
 */
#include "runtime/task_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace {

std::vector<std::string> g_log;

struct Work {
    char name;
    int runs;
};

// Only meaningful inside a state function that a step is running, where wzCurrentWork is the
// running task's payload.
Work& Me() { return *static_cast<Work*>(wzCurrentWork); }
void Log() { g_log.push_back(std::string(1, Me().name)); }

Work* Spawn(const WzStateFunc* table, int16_t priority, char name, uint8_t flags = 1) {
    auto* w = static_cast<Work*>(wzTaskCreate(table, priority, flags, sizeof(Work)));
    w->name = name;
    w->runs = 0;
    return w;
}

void LogState() { Log(); }
const WzStateFunc kLogTable[] = {LogState, wzTaskDeleteCurrent};

void LogForever() { Log(); }
const WzStateFunc kForeverTable[] = {LogForever};

// Logs, then moves to the kill state through the current-state pointer.
void LogThenDie() {
    Log();
    *wzCurrentState = 1;
}
const WzStateFunc kDieTable[] = {LogThenDie, wzTaskDeleteCurrent};

int16_t g_childPriority = 0;
void SpawnChildOnce() {
    Log();
    // The post-increment makes only the first run spawn, at whatever priority the current case put
    // in g_childPriority.
    if (Me().runs++ == 0) Spawn(kForeverTable, g_childPriority, 'c');
}
const WzStateFunc kParentTable[] = {SpawnChildOnce};

void AdvanceLog() {
    Log();
    ++*wzCurrentState;
}
void SecondState() { g_log.push_back(std::string(1, Me().name) + "2"); }
const WzStateFunc kTwoStateTable[] = {AdvanceLog, SecondState};

// Tasks live until the process ends by design; tests free theirs.
void FreeAllTasks() {
    while (wzTaskHead.next != &wzTaskTail) wzTaskDelete(wzTaskHead.next);
}

// Returns the names logged during exactly one step, in the order the tasks ran.
std::string Step() {
    g_log.clear();
    wzTaskRunStep();
    std::string out;
    for (auto& s : g_log) out += s;
    return out;
}

class TaskListTest : public ::testing::Test {
protected:
    void SetUp() override {
        wzTaskInit();
        host.SetGameState(Playing);
    }
    void TearDown() override { FreeAllTasks(); }
    testsupport::StateHost host;
};

TEST_F(TaskListTest, InitLinksHeadAndTail) {
    EXPECT_EQ(wzTaskHead.next, &wzTaskTail);
    EXPECT_EQ(wzTaskTail.prev, &wzTaskHead);
    EXPECT_EQ(wzTaskHead.prev, nullptr);
    EXPECT_EQ(wzTaskTail.next, nullptr);
    EXPECT_EQ(wzTaskHead.priority, 0);
    EXPECT_EQ(wzTaskTail.priority, 32767);
    EXPECT_EQ(wzTaskHead.runFlags, 3);
}

TEST_F(TaskListTest, EqualPrioritiesRunInCreationOrderLowerFirst) {
    Spawn(kForeverTable, 257, 'a');
    Spawn(kForeverTable, 257, 'b');
    Spawn(kForeverTable, 256, 'z');
    // z runs first because the lower number runs first; a and b share 257 and keep creation order,
    // so a new task goes after its equals.
    EXPECT_EQ(Step(), "zab");
    EXPECT_EQ(Step(), "zab");
}

TEST_F(TaskListTest, KilledTaskIsUnlinkedAndItsSuccessorStillRuns) {
    Spawn(kForeverTable, 257, 'a');
    Spawn(kDieTable, 257, 'd');
    Spawn(kForeverTable, 257, 'b');
    EXPECT_EQ(Step(), "adb");
    // After d is deleted, the walk still reaches b, so unlinking during a step does not lose the
    // next task.
    EXPECT_EQ(Step(), "ab");  // the kill state ran and b was not skipped
    EXPECT_EQ(Step(), "ab");
    int count = 0;
    for (WzTask* t = wzTaskHead.next; t != &wzTaskTail; t = t->next) ++count;
    EXPECT_EQ(count, 2);
}

TEST_F(TaskListTest, TaskCreatedDuringStepRunsThenOnlyIfNotLowerPriority) {
    // p (257) creates c in its first step; q (257) was created after p.
    struct Case {
        int16_t child;
        const char* firstStep;
        const char* secondStep;
    };
    const Case cases[] = {
        {257, "pqc", "pqc"},  // equal: lands after q, runs at once
        {300, "pqc", "pqc"},  // higher number: same
        {256, "pq", "cpq"},   // lower: lands before p, waits a step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        // Each case starts from an empty list, because the previous case's tasks are still linked.
        FreeAllTasks();
        g_childPriority = c.child;
        Spawn(kParentTable, 257, 'p');
        Spawn(kForeverTable, 257, 'q');
        EXPECT_EQ(Step(), c.firstStep);
        EXPECT_EQ(Step(), c.secondStep);
    }
}

TEST_F(TaskListTest, StateChangeTakesEffectNextStep) {
    Spawn(kTwoStateTable, 257, 'a');
    EXPECT_EQ(Step(), "a");
    EXPECT_EQ(Step(), "a2");
}

TEST_F(TaskListTest, PausedHostRunsNothingAndResumesWhereItStopped) {
    Spawn(kTwoStateTable, 257, 'a');
    EXPECT_EQ(Step(), "a");
    host.SetGameState(Paused);
    // While paused nothing runs and a's state index is left as it was.
    EXPECT_EQ(Step(), "");
    EXPECT_EQ(Step(), "");
    host.SetGameState(Playing);
    EXPECT_EQ(Step(), "a2");
}

TEST_F(TaskListTest, ClearedRunFlagKeepsTaskListedButSilent) {
    // With flags 0, s is still linked first (equal priority, created earlier) but is never called.
    Spawn(kForeverTable, 257, 's', 0);
    Spawn(kForeverTable, 257, 'a');
    EXPECT_EQ(Step(), "a");
    EXPECT_EQ(wzTaskHead.next->runFlags, 0);
}

TEST_F(TaskListTest, HeadAndTailTablesRunAtTheEnds) {
    static const WzStateFunc headTable[] = {[] { g_log.push_back("H"); }};
    static const WzStateFunc tailTable[] = {[] { g_log.push_back("T"); }};
    wzTaskSetHeadTable(headTable);
    wzTaskSetTailTable(tailTable);
    Spawn(kForeverTable, 257, 'a');
    // The head's table runs before every task and the tail's after them, giving H, a, T.
    EXPECT_EQ(Step(), "HaT");
    EXPECT_EQ(wzTaskTail.priority, 32767);
}

TEST_F(TaskListTest, DeleteOfNodeWithoutTableDoesNothing) {
    WzTask orphan;
    // A default-built node has no table, so delete gives 0 and touches no list.
    EXPECT_EQ(wzTaskDelete(&orphan), 0);
}

TEST_F(TaskListTest, OutOfRangePrioritiesStayBetweenTheEnds) {
    Spawn(kForeverTable, 32767, 'x');
    Spawn(kForeverTable, -5, 'y');
    // x's 32767 equals the tail's own priority and is stored as 32766, as the check below shows,
    // so it stays before the tail; y at -5 still runs first.
    EXPECT_EQ(Step(), "yx");
    EXPECT_EQ(wzTaskTail.prev->priority, 32766);
}

}  // namespace
