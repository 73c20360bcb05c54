/*
 * Keeps every sprite in one doubly linked list behind a head node, sorted by ascending key. Create
 * and re-key both place nodes through Insert. wzSpriteDrawAll walks from the node after the head
 * to the end, so smaller keys are drawn first and later ones cover them. Pointers from create stay
 * valid until wzSpriteDelete or wzSpriteFree.
 */
#include "runtime/sprite_list.h"

#include <new>

#include "runtime/display.h"

WzSprite* wzSpriteHead = nullptr;

namespace {

// The node must be linked and must not be the head, so that prev is set.
void Unlink(WzSprite* s) {
    s->prev->next = s->next;
    if (s->next) s->next->prev = s->prev;
    s->prev = s->next = nullptr;
}

// After the last node whose key is smaller, so among equal keys the newest
// comes first. The list is sorted, so the search may start from any node
// (from near its old place when a sprite is re-keyed) and ends at the same
// position as a walk from the head.
void Insert(WzSprite* s, uint32_t key, WzSprite* from) {
    // Example with keys 5, 7, 7, 9 and key 7: the forward walk passes 5 and stops before the first
    // 7, so the new node goes between 5 and the old 7s.
    WzSprite* at = from;
    while (at != wzSpriteHead && at->key >= key) at = at->prev;
    while (at->next && at->next->key < key) at = at->next;
    s->prev = at;
    s->next = at->next;
    if (at->next) at->next->prev = s;
    at->next = s;
}

}  // namespace

int32_t wzSpriteInit() {
    // The head is made only once. If that allocation fails the head stays null and creates give
    // null, though the result is still 1.
    if (!wzSpriteHead) wzSpriteHead = new (std::nothrow) WzSprite{};
    return 1;
}

WzSprite* wzSpriteCreate(uint32_t key) {
    if (!wzSpriteHead) return nullptr;
    WzSprite* s = new (std::nothrow) WzSprite{};
    if (!s) return nullptr;
    s->key = key;
    Insert(s, key, wzSpriteHead);
    return s;
}

int32_t wzSpriteSetOrder(WzSprite* sprite, uint32_t key) {
    if (!sprite || !wzSpriteHead) return 0;
    // The old predecessor stays linked after Unlink, so the search starts near the old place.
    WzSprite* oldPrev = sprite->prev;
    Unlink(sprite);
    Insert(sprite, key, oldPrev);
    sprite->key = key;
    return 1;
}

int32_t wzSpriteDelete(WzSprite* sprite) {
    Unlink(sprite);
    delete sprite;
    return 1;
}

int32_t wzSpriteDrawAll() {
    if (!wzSpriteHead) return 1;
    // Starts past the head, and stretch wins over angle. A stretched box is passed as width and
    // height, e.g. 10,20 to 60,100 gives 50 by 80, while rotation gets both corners.
    for (const WzSprite* s = wzSpriteHead->next; s; s = s->next) {
        if (!s->visible) continue;
        if (s->stretch) {
            wzDrawObjectStretch(s->target, s->x, s->y, s->object, s->srcLeft, s->srcTop, s->srcRight,
                                s->srcBottom, s->x2 - s->x, s->y2 - s->y);
        } else if (s->angle) {
            wzDrawObjectRotate(s->target, s->x, s->y, s->x2, s->y2, s->angle, s->object, s->srcLeft,
                               s->srcTop, s->srcRight, s->srcBottom);
        } else {
            wzDrawObject(s->target, s->x, s->y, s->object, s->srcLeft, s->srcTop, s->srcRight,
                         s->srcBottom);
        }
    }
    return 1;
}

int32_t wzSpriteFree() {
    WzSprite* s = wzSpriteHead;
    while (s) {
        WzSprite* next = s->next;
        delete s;
        s = next;
    }
    // Every sprite pointer is invalid from here on, and wzSpriteInit must run before the next
    // create.
    wzSpriteHead = nullptr;
    return 1;
}

void wzSpriteSetSource(WzSprite* s, int left, int top, int right, int bottom) {
    s->srcLeft = left;
    s->srcTop = top;
    s->srcRight = right;
    s->srcBottom = bottom;
}

void wzSpriteMoveSource(WzSprite* s, int left, int top) {
    // Example: source 10,20,40,60 moved to 100,0 becomes 100,0,130,40.
    wzSpriteSetSource(s, left, top, left + (s->srcRight - s->srcLeft),
                      top + (s->srcBottom - s->srcTop));
}

void wzSpritePlace(WzSprite* s, int x, int y) {
    s->stretch = 0;
    s->x = x;
    s->y = y;
}

void wzSpriteStretch(WzSprite* s, int left, int top, int right, int bottom) {
    s->stretch = 1;
    s->x = left;
    s->y = top;
    s->x2 = right;
    s->y2 = bottom;
}

WzSprite* wzSpriteMake(uint32_t key, int object, int left, int top, int right, int bottom, int x,
                       int y, bool visible) {
    WzSprite* s = wzSpriteCreate(key);
    if (!s) return nullptr;
    s->object = object;
    wzSpriteSetSource(s, left, top, right, bottom);
    wzSpritePlace(s, x, y);
    s->visible = visible ? 1 : 0;
    return s;
}
