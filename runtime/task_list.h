// The cooperative task list: one state of every task runs per 20 ms step,
// in priority order.
#pragma once
#include <cstdint>

using WzStateFunc = void (*)();

struct WzTask {
    const WzStateFunc* table = nullptr;
    WzTask* prev = nullptr;
    WzTask* next = nullptr;
    int16_t state = 0;
    int16_t priority = 0;
    void* work = nullptr;
    uint8_t runFlags = 0;
};

extern WzTask wzTaskHead;
extern WzTask wzTaskTail;
extern WzTask* wzCurrentTask;
extern int16_t* wzCurrentState;
extern void* wzCurrentWork;

void wzTaskInit();
void wzTaskSetHeadTable(const WzStateFunc* table);
void wzTaskSetTailTable(const WzStateFunc* table);

// Returns the new task's work area (not cleared), its creator's only handle.
void* wzTaskCreate(const WzStateFunc* table, int16_t priority, uint8_t runFlags,
                   int16_t workSize);

void wzTaskRunStep();
int32_t wzTaskDelete(WzTask* task);

// State functions every table uses: the kill state and the empty state.
void wzTaskDeleteCurrent();
void wzTaskIdle();
