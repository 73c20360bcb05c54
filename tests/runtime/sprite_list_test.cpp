/*
 * Tests the sprite list. It is a doubly linked list behind wzSpriteHead, kept in ascending
 * unsigned key order, where a sprite that is created or re-keyed goes in front of every sprite
 * with an equal key. Sprites are drawn from the first in the list to the last, so later sprites
 * cover earlier ones. The fixture initialises the list before each test and frees it in its
 * destructor, so every test starts from an empty list. Order walks the list and checks each back
 * link on the way.
 */
#include "runtime/sprite_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/runtime/display_fixture.h"

namespace {

class SpriteListTest : public displaytest::DisplayFixture {
protected:
    void SetUp() override { wzSpriteInit(); }
    ~SpriteListTest() override { wzSpriteFree(); }

    // Starts at the node after wzSpriteHead and, for each sprite, asserts that its prev link
    // points back to it through next, so a broken back link fails the test even when the forward
    // order looks right.
    static std::vector<WzSprite*> Order() {
        std::vector<WzSprite*> out;
        for (WzSprite* s = wzSpriteHead->next; s; s = s->next) {
            EXPECT_EQ(s->prev->next, s);
            out.push_back(s);
        }
        return out;
    }
    // A visible sprite showing a w x h object of one colour at (x, y).
    WzSprite* Shown(uint32_t key, int object, int x, int y) {
        WzSprite* s = wzSpriteCreate(key);
        const platform::Surface& src = *wzObjectTable[object].surface;
        s->visible = 1;
        s->object = object;
        s->x = x;
        s->y = y;
        // The source rectangle runs to the full width and height of the object's surface, so the
        // whole picture is drawn at its own size.
        s->srcRight = src.Width();
        s->srcBottom = src.Height();
        return s;
    }
};

TEST_F(SpriteListTest, EqualKeysPutTheNewestFirst) {
    WzSprite* a = wzSpriteCreate(5);
    WzSprite* b = wzSpriteCreate(5);
    WzSprite* c = wzSpriteCreate(3);
    // c (key 3) leads because keys ascend from the head; b shares key 5 with a but is newer, so it
    // sits in front of a.
    EXPECT_EQ(Order(), (std::vector<WzSprite*>{c, b, a}));
    // Re-keying returns 1 and puts the sprite back in as if it were new, so a moves in front of b
    // even though its key is unchanged.
    EXPECT_EQ(wzSpriteSetOrder(a, 5), 1);
    EXPECT_EQ(Order(), (std::vector<WzSprite*>{c, a, b})) << "re-keyed to its own key: in front";
    // 0xFFFFFFFF is the largest unsigned key, so c moves to the end; compared as signed it would
    // be -1 and stay first.
    EXPECT_EQ(wzSpriteSetOrder(c, 0xFFFFFFFFu), 1);
    EXPECT_EQ(Order(), (std::vector<WzSprite*>{a, b, c})) << "keys compare unsigned";
    EXPECT_EQ(c->key, 0xFFFFFFFFu);
    // A null sprite gives 0 and leaves the three sprites linked.
    EXPECT_EQ(wzSpriteSetOrder(nullptr, 1), 0);
    EXPECT_EQ(Order().size(), 3u);
    wzSpriteDelete(b);
    EXPECT_EQ(Order(), (std::vector<WzSprite*>{a, c}));
}

TEST_F(SpriteListTest, NewSpritesAreHiddenAndZeroed) {
    WzSprite* s = wzSpriteCreate(9);
    EXPECT_EQ(s->visible, 0);
    EXPECT_EQ(s->stretch, 0);
    EXPECT_EQ(s->angle, 0);
    EXPECT_EQ(s->target, 0);
    EXPECT_EQ(s->key, 9u);
}

TEST_F(SpriteListTest, MadeSpritesTakeTheirPictureSourceAndPlace) {
    // The arguments are key, object, source left, top, right and bottom, x, y and visibility, as
    // the checks below trace; front's key 2 puts it ahead of back's 7.
    WzSprite* back = wzSpriteMake(7, 3, 10, 20, 40, 60, -5, 8, false);
    WzSprite* front = wzSpriteMake(2, 4, 0, 0, 1, 1, 0, 0, true);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(Order(), (std::vector<WzSprite*>{front, back}));
    EXPECT_EQ(back->object, 3);
    EXPECT_EQ(back->srcLeft, 10);
    EXPECT_EQ(back->srcTop, 20);
    EXPECT_EQ(back->srcRight, 40);
    EXPECT_EQ(back->srcBottom, 60);
    EXPECT_EQ(back->x, -5);
    EXPECT_EQ(back->y, 8);
    EXPECT_EQ(back->stretch, 0);
    EXPECT_EQ(back->visible, 0);
    EXPECT_EQ(front->visible, 1);
}

TEST_F(SpriteListTest, DrawsBackToFrontByTheFirstRuleThatApplies) {
    Start(32);
    MakeObject(1, 4, 4, 0x111111);
    // The rotation leaves out pixels of the top-left value.
    Put(*MakeObject(2, 4, 4, 0x222222), 0, 0, 0x333333);
    // Key-5 sprites in creation order a, b are drawn b then a: a on top.
    WzSprite* a = Shown(5, 1, 0, 0);
    Shown(5, 2, 2, 0);
    WzSprite* hidden = Shown(1, 2, 0, 10);
    hidden->visible = 0;
    // Stretched wins over the angle.
    WzSprite* st = Shown(6, 1, 20, 20);
    st->stretch = 1;
    st->angle = 90;
    st->x2 = 28;
    st->y2 = 24;
    // Rotated by 90 into a box of its size: the top row stays empty.
    WzSprite* rot = Shown(7, 2, 40, 40);
    rot->angle = 90;
    rot->x2 = 44;
    rot->y2 = 44;
    EXPECT_EQ(wzSpriteDrawAll(), 1);
    // a is object 1 at x 0 to 3, and b is object 2 at x 2 to 5; a is drawn later, so (3,0) keeps
    // a's colour, while (5,0) is covered only by b.
    EXPECT_EQ(wzBackSurface->PixelAt(3, 0), 0x111111u);
    EXPECT_EQ(wzBackSurface->PixelAt(5, 0), 0x222222u);
    // The hidden sprite is skipped, so (0,10) keeps the cleared value 0.
    EXPECT_EQ(wzBackSurface->PixelAt(0, 10), 0u);
    // Stretched over x 20 to 28 and y 20 to 24, the last pixel filled is (27,23); (28,20) stays 0,
    // so x2 and y2 are exclusive.
    EXPECT_EQ(wzBackSurface->PixelAt(27, 23), 0x111111u);
    EXPECT_EQ(wzBackSurface->PixelAt(28, 20), 0u);
    EXPECT_EQ(wzBackSurface->PixelAt(41, 40), 0u);
    EXPECT_EQ(wzBackSurface->PixelAt(41, 41), 0x222222u);
    // The hidden sprite's key 1 still puts it first, so hiding does not unlink it.
    EXPECT_EQ(Order().front(), hidden) << "a hidden sprite keeps its place";
    (void)a;
}

// This test has no fixture. After a free the head is null, and create and make both return null.
TEST(SpriteListFreeTest, LeavesNoListBehind) {
    wzSpriteInit();
    wzSpriteCreate(1);
    wzSpriteCreate(2);
    EXPECT_EQ(wzSpriteFree(), 1);
    EXPECT_EQ(wzSpriteHead, nullptr);
    EXPECT_EQ(wzSpriteCreate(1), nullptr);
    EXPECT_EQ(wzSpriteMake(1, 0, 0, 0, 1, 1, 0, 0, true), nullptr);
}

}  // namespace
