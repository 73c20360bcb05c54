// Grain-catch rounds played by the headless runner from scripts, checked
// through its trace and frames. Every run is fixed by its calendar time
// (the seed, --time 1000); the steps were found by playing that seed: the
// round started at 200 shows GO at 291, and a player who stays put loses
// the first grain past the bowl at step 439.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/headless_run.h"

namespace {

using testsupport::PixelHash;
using testsupport::PngImage;
using testsupport::RunOptions;
using testsupport::RunRecord;
using testsupport::Steps;

constexpr long kStart = 200;
constexpr long kGo = 291;
constexpr long kStillMiss = 439;

RunRecord Play(const std::string& script, const RunOptions& o) {
    return testsupport::PlayRunner(PENMO_RUNNER, "graincatch", script, o);
}

std::string At(long step, const std::string& verb) { return std::to_string(step) + " " + verb + "\n"; }

// The lines of one step, in order.
std::vector<std::string> LinesAt(const RunRecord& run, long step) {
    std::vector<std::string> out;
    const std::string prefix = std::to_string(step) + " ";
    for (const std::string& line : run.trace)
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line.substr(prefix.size()));
    return out;
}

long First(const RunRecord& run, const std::string& what) {
    const std::vector<long> steps = run.StepsOf(what);
    return steps.empty() ? -1 : steps.front();
}

// A player that keeps the bowl under the falling grains until step 1600,
// found by following the grains of this seed: "384R" is rdown at 384,
// "385r" rup, "L" and "l" the left button.
const char kFollowing[] = R"(
384R 385r 387R 388r 389R 390r 391R 392r 393R 394r 395R 396r 398R 399r 400R 401r 402R 403r
405R 407r 409R 410r 411R 412r 414R 415r 417R 418r 419R 420r 422R 423r 425R 426r 427R 428r
430R 431r 432R 433r 435R 436r 438R 439r 441R 442r 444R 445r 448R 449r 451R 452r 454R 455r
457R 458r 460R 461r 464R 465r 468R 469r 471R 472r 475R 476r 478R 480r 481R 482r 483R 484r
485R 486r 487R 488r 489R 490r 491R 492r 493R 494r 496R 497r 498R 499r 500R 501r 502R 503r
505R 507r 508R 509r 511R 512r 513R 514r 516R 517r 518R 519r 521R 522r 523R 524r 526R 527r
529R 530r 532R 534r 536R 537r 539R 540r 542R 543r 546R 547r 549R 550r 552R 553r 555R 556r
559R 560r 561R 562r 565R 566r 569R 570r 572R 573r 576R 577r 580R 581r 584R 585r 588R 589r
592R 593r 597R 598r 601R 602r 606R 607r 611R 612r 617R 618r 621R 622r 627R 628r 633R 634r
640R 641r 646R 647r 652R 653r 660R 661r 668R 669r 677R 678r 685R 686r 695R 696r 706R 707r
717R 718r 730R 731r 750L 779l 780L 792l 793L 797l 798L 801l 802L 805l 806L 808l 809L 812l
813L 815l 816L 817l 825R 829r 830R 833r 834R 837r 838R 841r 842R 845r 846R 848r 849R 851r
852R 854r 855R 856r 857R 859r 860R 861r 862R 865r 866R 867r 868R 870r 871R 872r 873R 874r
875R 876r 877R 878r 879R 880r 881R 882r 883R 884r 885R 886r 887R 888r 889R 890r 892R 893r
894R 895r 896R 897r 899R 900r 901R 902r 903R 904r 905R 906r 908R 909r 911R 912r 913R 914r
916R 917r 919R 920r 922R 923r 925R 926r 928R 929r 932R 933r 935R 936r 939R 940r 942R 943r
945R 946r 949R 950r 953R 954r 957R 958r 962R 963r 967R 968r 972R 973r 977R 978r 982R 983r
988R 989r 993R 994r 1000R 1001r 1007R 1008r 1027L 1028l 1030L 1031l 1033L 1034l 1036L 1037l
1039L 1040l 1043L 1044l 1046L 1047l 1050L 1051l 1054L 1055l 1059L 1060l 1063L 1064l 1067L
1068l 1069L 1071l 1072L 1073l 1074L 1076l 1077L 1078l 1079L 1081l 1082L 1084l 1085L 1086l
1087L 1088l 1089L 1090l 1091L 1092l 1093L 1094l 1095L 1096l 1097L 1098l 1099L 1100l 1102L
1103l 1104L 1105l 1106L 1107l 1109L 1110l 1111L 1112l 1114L 1115l 1116L 1117l 1119L 1120l
1122L 1123l 1125L 1126l 1128L 1129l 1131L 1132l 1133L 1134l 1136L 1137l 1140L 1141l 1143L
1144l 1147L 1148l 1151L 1152l 1155L 1156l 1159L 1160l 1164L 1165l 1168L 1169l 1173L 1174l
1179L 1180l 1184L 1185l 1189L 1190l 1196L 1197l 1203L 1204l 1210L 1211l 1218L 1219l 1228L
1229l 1238L 1239l 1240L 1242l 1243L 1245l 1246L 1248l 1249L 1251l 1252L 1254l 1255L 1256l
1257L 1258l 1259L 1261l 1262L 1263l 1264L 1265l 1266L 1267l 1268L 1269l 1270L 1271l 1272L
1273l 1274L 1275l 1276L 1277l 1278L 1279l 1281L 1282l 1283L 1284l 1285L 1286l 1288L 1289l
1290L 1291l 1293L 1294l 1296L 1298l 1300L 1301l 1303L 1304l 1306L 1307l 1310L 1311l 1313L
1314l 1316L 1317l 1320L 1321l 1324L 1325l 1328L 1329l 1336R 1337r 1338R 1340r 1341R 1343r
1344R 1346r 1347R 1348r 1349R 1351r 1352R 1353r 1569R 1581r
)";

std::string FollowingScript() {
    std::string script = At(kStart, "start");
    std::istringstream in(kFollowing);
    std::string token;
    while (in >> token) {
        const char c = token.back();
        const std::string verb = c == 'L' ? "ldown" : c == 'l' ? "lup" : c == 'R' ? "rdown" : "rup";
        script += token.substr(0, token.size() - 1) + " " + verb + "\n";
    }
    return script;
}

// Pixels outside the cursor's corner (the mouse never moves in these runs).
bool SameFieldBesideTheCursor(const PngImage& a, const PngImage& b) {
    if (a.width != b.width || a.height != b.height || a.width == 0) return false;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if ((x >= 16 || y >= 16) && a.At(x, y) != b.At(x, y)) return false;
    return true;
}

TEST(GrainCatchRun, KeepAliveRestartsAtStartUpAndBeforeEachRoundsReady) {
    const RunRecord run = Play(At(kStart, "start"), Steps(kStart + 5));
    ASSERT_EQ(run.status, 0);
    const std::vector<long> keepAlive = run.StepsOf("sound dmy.wav loop");
    // Init, the intro's set-up after its two sounds, the end of the asset
    // list, and the round start.
    ASSERT_GE(keepAlive.size(), 4u);
    EXPECT_EQ(keepAlive[0], 0);
    EXPECT_EQ(keepAlive[1], 1);
    EXPECT_LT(keepAlive[1], First(run, "sound logo1.wav once"));
    EXPECT_GT(keepAlive[2], First(run, "sound logo2.wav once"));
    EXPECT_LT(keepAlive[2], First(run, "state 0"));
    EXPECT_EQ(keepAlive.back(), kStart);
    const std::vector<std::string> start = LinesAt(run, kStart);
    const std::vector<std::string> expected = {"state 1", "sound dmy.wav loop", "sound ready.wav once"};
    EXPECT_EQ(start, expected);
}

TEST(GrainCatchRun, GoAfter91StepsStartsTheMusicAtItsOwnRate) {
    const RunRecord run = Play(At(kStart, "start"), Steps(kGo + 5));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.StepsOf("sound ready.wav once"), std::vector<long>{kStart});
    const std::vector<std::string> go = LinesAt(run, kGo);
    const std::vector<std::string> expected = {"sound go.wav once", "sound bgm.wav loop",
                                               "freq bgm.wav 22050"};
    EXPECT_EQ(go, expected);
    EXPECT_EQ(First(run, "sound bgm2.wav loop"), -1);
}

TEST(GrainCatchRun, LoseTimelineFromTheMissToTheHandOver) {
    const RunRecord run = Play(At(kStart, "start"), Steps(kStillMiss + 260));
    ASSERT_EQ(run.status, 0);
    const long miss = First(run, "sound bgm.wav stop");
    EXPECT_EQ(miss, kStillMiss);
    // One step to see the miss, one after it, 121 of lose wait.
    EXPECT_EQ(run.StepsOf("sound puu.wav once"), std::vector<long>{miss + 123});
    // 121 of hold, then the hand-over of a tenth of the score in five places.
    EXPECT_EQ(run.StepsOf("score     2 2"), std::vector<long>{miss + 245});
    EXPECT_EQ(run.StepsOf("state 0").back(), miss + 245);
}

TEST(GrainCatchRun, BothButtonsHeldLeaveThePlayerWhereItStands) {
    const std::string start = At(kStart, "start");
    const RunOptions o = Steps(kStillMiss + 5).Frames(20);
    const RunRecord still = Play(start, o);
    const RunRecord both = Play(start + At(300, "ldown") + At(300, "rdown"), o);
    const RunRecord left = Play(start + At(300, "ldown"), o);
    ASSERT_EQ(still.status, 0);
    ASSERT_EQ(both.status, 0);
    ASSERT_EQ(left.status, 0);
    // Either press clicks once, also together.
    EXPECT_EQ(both.StepsOf("sound pemmo.wav once"), std::vector<long>{300});
    EXPECT_EQ(left.StepsOf("sound pemmo.wav once"), std::vector<long>{300});
    for (long step : {320L, 340L, 400L, 420L}) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(SameFieldBesideTheCursor(still.Frame(step), both.Frame(step)));
        EXPECT_FALSE(SameFieldBesideTheCursor(still.Frame(step), left.Frame(step)));
    }
    EXPECT_EQ(First(both, "sound bgm.wav stop"), kStillMiss);
}

TEST(GrainCatchRun, HiddenModesPlayTheOtherMusicAndHandNothingOver) {
    const RunRecord normal = Play(At(kStart, "start"), Steps(kStillMiss + 260));
    ASSERT_EQ(normal.status, 0);
    struct Case {
        const char* keys;
        int bonus;
        bool fast;
    };
    for (const Case c : {Case{"Q", 1, true}, Case{"W", 1, false}, Case{"QW", 2, true}}) {
        SCOPED_TRACE(c.keys);
        const RunRecord run =
            Play(At(kStart, "start"), Steps(kStillMiss + 260).Extra(std::string("--keys ") + c.keys));
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.StepsOf("sound bonus.wav once"), std::vector<long>(c.bonus, kStart));
        EXPECT_EQ(run.StepsOf("sound bgm2.wav loop"), std::vector<long>{kGo});
        EXPECT_EQ(run.StepsOf("sound bgm.wav loop"), std::vector<long>{});
        EXPECT_EQ(run.StepsOf("freq bgm.wav 22050"), std::vector<long>{kGo});
        const long miss = First(run, "sound bgm2.wav stop");
        ASSERT_GT(miss, kGo);
        // The fast mode pours faster from the start: the first miss comes sooner.
        if (c.fast) {
            EXPECT_LT(miss, kStillMiss);
        }
        EXPECT_EQ(run.StepsOf("sound puu.wav once"), std::vector<long>{miss + 123});
        EXPECT_EQ(run.StepsOf("state 0").back(), miss + 245);
        for (const std::string& line : run.trace) EXPECT_EQ(line.find(" score "), std::string::npos) << line;
    }
    EXPECT_EQ(First(normal, "score     2 2"), kStillMiss + 245);
}

TEST(GrainCatchRun, FirstRestAfterTheThousandthGrainAndTheRateAtItsEnd) {
    const RunRecord run = Play(FollowingScript(), Steps(2000));
    ASSERT_EQ(run.status, 0);
    // The grains of steps 292..1291 are the first thousand; the rest begins
    // at 1292 and lasts 120 to 480 units of a speed near 1.
    const std::vector<long> ends = run.StepsOf("sound ok1.wav once");
    ASSERT_EQ(ends.size(), 1u);
    const long end = ends[0];
    EXPECT_GE(end, 1291 + 100);
    EXPECT_LE(end, 1291 + 481);
    const long miss = First(run, "sound bgm.wav stop");
    EXPECT_GT(miss, 1600) << "the bowl kept under the grains misses nothing";
    // The speed grew by 0.0005 in each of the play steps before: the rate
    // is 22050 plus one per step.
    const std::string rate = "freq bgm.wav " + std::to_string(22050 + (end - kGo - 1));
    EXPECT_EQ(run.StepsOf(rate), std::vector<long>{end});
    EXPECT_EQ(run.StepsOf("sound puu.wav once"), std::vector<long>{miss + 123});
    const std::vector<std::string> handOver = LinesAt(run, miss + 245);
    ASSERT_FALSE(handOver.empty());
    EXPECT_EQ(handOver[0], "score    88 88");
}

TEST(GrainCatchRun, ResetInEachStateEndsTheRoundAndTheNextOneStartsClean) {
    struct Case {
        const char* what;
        long at;
        bool musicPlays;
    };
    const Case cases[] = {
        {"READY", 250, false},
        {"play with grains in the air", 400, true},
        {"lose wait", kStillMiss + 50, false},
        {"hold", kStillMiss + 180, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long again = c.at + 10;
        const RunRecord run = Play(At(kStart, "start") + At(c.at, "reset") + At(again, "start"),
                                   Steps(again + 91 + 80));
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.StepsOf("state 0").back(), c.at);
        if (c.musicPlays) {
            EXPECT_EQ(First(run, "sound bgm.wav stop"), c.at);
        }
        EXPECT_EQ(run.StepsOf("sound ready.wav once"), (std::vector<long>{kStart, again}));
        EXPECT_EQ(run.StepsOf("sound go.wav once").back(), again + 91);
        // Nothing of the old round is left to fall past the new bowl.
        for (const std::string& line : run.From(again)) {
            EXPECT_EQ(line.find("bgm.wav stop"), std::string::npos) << line;
            EXPECT_EQ(line.find(" score "), std::string::npos) << line;
        }
    }
}

TEST(GrainCatchRun, GoldenFramesOfTheFollowedRound) {
    // After a deliberate change to the art or the drawing, run this test and
    // take the new values from its failure messages, having looked at the
    // frames (headless-run with the following script and --frames).
    const struct {
        long step;
        uint32_t hash;
    } golden[] = {
        {180, 0xa7a71fa1u},   // the title while Idle
        {250, 0x3a9fb371u},   // READY at full size
        {300, 0x88cceafdu},   // the pour begins under GO
        {1400, 0xa576942fu},  // the dropper resting
        {1590, 0x68396405u},  // the first bonus item in the bowl
        {1830, 0xc264dfb4u},  // the lose pose
    };
    const RunRecord run = Play(FollowingScript(), Steps(1830).Frames(10));
    ASSERT_EQ(run.status, 0);
    for (const auto& g : golden) {
        const PngImage frame = run.Frame(g.step);
        ASSERT_EQ(frame.width, 400) << g.step;
        ASSERT_EQ(frame.height, 300) << g.step;
        EXPECT_EQ(PixelHash(frame), g.hash)
            << "frame " << g.step << ": 0x" << std::hex << PixelHash(frame) << "u";
    }
}

TEST(GrainCatchRun, GoldenFramesOfTheRareVisitors) {
    // Seeds under which a passer-by or the egg comes in the standing round:
    // they take one chance in some hundred rounds. Update as above.
    const struct {
        long time;
        long step;
        const char* what;
        uint32_t hash;
    } golden[] = {
        {6010, 330, "the first passer-by on the upper catwalk", 0xf81ad7b8u},
        {869, 445, "the second one walking the lower catwalk", 0xd202483du},
        {1155, 331, "the third one rushing by", 0x98d3f6d0u},
        {5001, 420, "the egg falling", 0x1ae22185u},
    };
    for (const auto& g : golden) {
        SCOPED_TRACE(g.what);
        const RunRecord run = Play(At(kStart, "start"), Steps(g.step).Time(g.time).Frames(g.step));
        ASSERT_EQ(run.status, 0);
        const PngImage frame = run.Frame(g.step);
        ASSERT_EQ(frame.width, 400);
        EXPECT_EQ(PixelHash(frame), g.hash) << "0x" << std::hex << PixelHash(frame) << "u";
    }
}

}  // namespace
