// The one list of everything shown on the field, ordered by key and drawn
// back to front onto the back buffer after each tick's steps.
#pragma once
#include <cstdint>

struct WzSprite {
    WzSprite* prev;
    WzSprite* next;
    uint32_t key;     // smaller keys are drawn first (further back)
    int32_t visible;  // drawn only when nonzero
    int32_t object;   // object-table index of the source bitmap
    int32_t x, y;     // destination top-left corner
    int32_t x2, y2;   // bottom-right corner of the stretched or rotated box
    int32_t srcLeft, srcTop, srcRight, srcBottom;
    uint8_t stretch;  // nonzero: scaled into the box
    int32_t angle;    // nonzero (not stretched): rotated into the box
    int32_t target;   // destination object; 0 is the back buffer
};

// The head node (key 0, never drawn); null before wzSpriteInit and after
// wzSpriteFree.
extern WzSprite* wzSpriteHead;

int32_t wzSpriteInit();
// A hidden, zero-filled sprite placed before the first one whose key is
// greater than or equal to key; null when it cannot be had.
WzSprite* wzSpriteCreate(uint32_t key);
// Moves the sprite by the rule of wzSpriteCreate; 0 for a null sprite.
int32_t wzSpriteSetOrder(WzSprite* sprite, uint32_t key);
// Unlinks and frees a sprite made by wzSpriteCreate.
int32_t wzSpriteDelete(WzSprite* sprite);
int32_t wzSpriteDrawAll();
// Frees every node, the head included.
int32_t wzSpriteFree();

// Small setters that every game and the intro use on a sprite.
// Source rectangle (right and bottom exclusive).
void wzSpriteSetSource(WzSprite* s, int left, int top, int right, int bottom);
// Moves the source rectangle to a new top-left corner, keeping its size.
void wzSpriteMoveSource(WzSprite* s, int left, int top);
// Unstretched at (x, y).
void wzSpritePlace(WzSprite* s, int x, int y);
// Stretched into the box.
void wzSpriteStretch(WzSprite* s, int left, int top, int right, int bottom);
// A new sprite of object-table entry object with its source rectangle,
// unstretched at (x, y); null when wzSpriteCreate gives none.
WzSprite* wzSpriteMake(uint32_t key, int object, int left, int top, int right, int bottom, int x,
                       int y, bool visible);
