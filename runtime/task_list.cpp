/*
 * Runs cooperative tasks from a list bracketed by fixed head and tail nodes at priorities 0 and
 * 32767, with created tasks kept in ascending priority between them. Each wzTaskRunStep goes from
 * head to tail and calls table[state] for every node whose runFlags has bit 0 set. Before each
 * call it sets the current globals to that node, its state and its work area. wzTaskInit must link
 * the ends before any create.
 */
#include "runtime/task_list.h"

#include <algorithm>
#include <new>

#include "runtime/game_interfaces.h"

WzTask wzTaskHead;
WzTask wzTaskTail;
WzTask* wzCurrentTask = nullptr;
int16_t* wzCurrentState = nullptr;
void* wzCurrentWork = nullptr;

namespace {

constexpr int16_t kHeadPriority = 0;
constexpr int16_t kTailPriority = 32767;
constexpr int16_t kLowestTaskPriority = 16;
constexpr int16_t kHighestTaskPriority = 32766;

const WzStateFunc kIdleTable[] = {wzTaskIdle, wzTaskIdle, wzTaskIdle, wzTaskIdle};

void ResetEnd(WzTask& node, const WzStateFunc* table, int16_t priority) {
    node.table = table;
    node.state = 0;
    node.work = nullptr;
    // Bit 0 is set, so both ends run on every step.
    node.runFlags = 3;
    node.priority = priority;
}

}  // namespace

void wzTaskInit() {
    ResetEnd(wzTaskHead, kIdleTable, kHeadPriority);
    ResetEnd(wzTaskTail, kIdleTable, kTailPriority);
    wzTaskHead.prev = nullptr;
    wzTaskHead.next = &wzTaskTail;
    wzTaskTail.prev = &wzTaskHead;
    wzTaskTail.next = nullptr;
}

void wzTaskSetHeadTable(const WzStateFunc* table) { ResetEnd(wzTaskHead, table, kHeadPriority); }

void wzTaskSetTailTable(const WzStateFunc* table) { ResetEnd(wzTaskTail, table, kTailPriority); }

void* wzTaskCreate(const WzStateFunc* table, int16_t priority, uint8_t runFlags,
                   int16_t workSize) {
    // Outside this range a task could land before the head or past the
    // tail, so it is held inside.
    priority = std::clamp(priority, kLowestTaskPriority, kHighestTaskPriority);
    WzTask* node = new (std::nothrow) WzTask;
    if (!node) return nullptr;
    // Allocates at least one byte, so a zero or negative size still gives an area.
    void* work = ::operator new(static_cast<size_t>(std::max<int16_t>(workSize, 1)), std::nothrow);
    if (!work) {
        delete node;
        return nullptr;
    }
    // The walk stops at the first node of higher priority, and the tail at 32767 always stops it.
    // Equal priorities therefore run in creation order.
    WzTask* at = wzTaskHead.next;
    while (at->priority <= priority) at = at->next;
    node->table = table;
    node->priority = priority;
    node->runFlags = runFlags;
    node->state = 0;
    node->work = work;
    node->next = at;
    node->prev = at->prev;
    at->prev->next = node;
    at->prev = node;
    return work;
}

void wzTaskRunStep() {
    IMgHost* host = wzGetHost();
    // A paused host skips the whole step, so no state advances.
    if (host && host->GetGameState() == Paused) return;
    for (wzCurrentTask = &wzTaskHead; wzCurrentTask; wzCurrentTask = wzCurrentTask->next) {
        wzCurrentState = &wzCurrentTask->state;
        wzCurrentWork = wzCurrentTask->work;
        if (wzCurrentTask->runFlags & 1) wzCurrentTask->table[wzCurrentTask->state]();
    }
}

int32_t wzTaskDelete(WzTask* task) {
    if (!task->table) return 0;
    task->prev->next = task->next;
    task->next->prev = task->prev;
    // Stepping back lets wzTaskRunStep's walk continue from the deleted node's successor.
    if (task == wzCurrentTask) wzCurrentTask = task->prev;
    ::operator delete(task->work);
    delete task;
    return 1;
}

void wzTaskDeleteCurrent() { wzTaskDelete(wzCurrentTask); }

void wzTaskIdle() {}
