// Test kind: unit
// The ranking of the catalogue for a job: its turns are those the
// transformer and the choke choose, its figures those of their designs, its
// order and its limits; and the shortcuts it and the capacitor's choice take
// leave every figure as it was.
#include "calc/rank.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/measured_core.hpp"

namespace orben {
namespace {

// Frequencies in MHz, rising. kElevenBands adds 1.81 and 50 at the two ends, and kFortyToTen
// leaves out the lowest two. The transformer cases below hold pointers to these vectors, so they
// must stay at namespace scope, where they outlive the tests.
const std::vector<double> kNineBands = {3.5, 5.3515, 7.0, 10.1, 14.0, 18.068, 21.0, 24.89, 28.0};
const std::vector<double> kElevenBands = {1.81, 3.5, 5.3515, 7.0, 10.1, 14.0, 18.068, 21.0, 24.89, 28.0, 50.0};
const std::vector<double> kFortyToTen = {7.0, 10.1, 14.0, 18.068, 21.0, 24.89, 28.0};

// Sets the job, the ratio, the duty and the bands; the rest of the input keeps its defaults. The
// bands come by value, so a test can pass a named vector or a literal such as {} or {0.0}.
RankInput TransformerJob(double ratio, std::vector<double> bands) {
    RankInput in;
    in.job = RankJob::Transformer;
    in.transformer.ratio = ratio;
    in.transformer.duty = DutyOf(TransmitMode::Ft8);
    in.frequenciesMhz = std::move(bands);
    return in;
}

Ranking Rank(const RankInput& in) {
    // EXPECT rather than ASSERT, since a function that returns a value cannot use a fatal
    // assertion. The streamed text is evaluated just when the expectation fails, so failure() is
    // not asked of a ranking that succeeded.
    Result<Ranking, RankInputError> ranking = RankCatalogue(in);
    EXPECT_TRUE(ranking) << "refused: " << static_cast<int>(ranking.failure().fault);
    // After a refusal the caller gets an empty ranking. The test has already failed by then, but
    // loops over it would run zero times, which is why several tests also assert a size or a found
    // core.
    return ranking ? std::move(ranking).value() : Ranking{};
}

// Returns a pointer into the ranking's own list, good just as long as that ranking lives. A core
// that was put apart is not in ranked, so it gives nullptr like an unknown name.
const RankedCore* Find(const Ranking& ranking, std::string_view name) {
    for (const RankedCore& r : ranking.ranked)
        if (r.core->name == name) return &r;
    return nullptr;
}

// The figures the ranking shows for a core, held against the point of a
// design made afresh by the transformer's own functions.
void ExpectFiguresOf(const RankedCore& ranked, const TransformerDesign& design) {
    SCOPED_TRACE(std::string(ranked.core->name));
    // Guards the index on the next line. A fatal assertion here leaves this helper but not the
    // calling test, which goes on to its next core.
    ASSERT_LT(ranked.worst.point, design.points.size());
    const TransformerPoint& p = design.points[ranked.worst.point];
    // Exact equality is meant throughout: the ranking must show the very numbers of the design, so
    // a shortcut that changes the last bit of a figure fails here.
    EXPECT_EQ(ranked.worst.frequencyMhz, p.frequencyMhz);
    EXPECT_EQ(ranked.worst.lossDb, p.nominal.lossDb);
    EXPECT_EQ(ranked.worst.rise, p.nominal.heat.rise);
    EXPECT_EQ(ranked.worst.swr, p.nominal.swr);
    // The ranking's dissipation is the sum of core and copper loss at nominal values; the same sum
    // decides which point counts as the worst below.
    EXPECT_EQ(ranked.worst.dissipation, p.nominal.coreLoss + p.nominal.copperLoss);
    EXPECT_EQ(ranked.worst.verdict.level, p.verdict.level);
    EXPECT_EQ(ranked.worst.verdict.reasons, p.verdict.reasons);
    EXPECT_EQ(ranked.worst.verdict.word, p.verdict.word);
    EXPECT_EQ(ranked.level, design.worstLevel);
    EXPECT_EQ(ranked.totalTurns, design.turns.total);
    // The worst point: no point has a higher level, and none of its level
    // more dissipation.
    for (const TransformerPoint& q : design.points) {
        EXPECT_LE(q.verdict.level, p.verdict.level);
        // A point with a milder verdict may well dissipate more than the worst one, so dissipation
        // is compared just between points of equal level.
        if (q.verdict.level == p.verdict.level) {
            EXPECT_LE(q.nominal.coreLoss + q.nominal.copperLoss, ranked.worst.dissipation);
        }
    }
}

struct TransformerCase {
    const char* what;
    double ratio;
    // Points to one of the band lists above, so a case holds no copy of it.
    const std::vector<double>* bands;
    double leakageNh;
    Wiring wiring;
};

TEST(RankTransformer, TurnsAndFiguresAreThoseOfTheTransformerForEveryCore) {
    // The cases vary what steers the choice of turns: the ratio, the number of bands, a leakage
    // that brings the capacitor into play, and the wiring.
    const TransformerCase cases[] = {
        {"1:49 on 80-10 m", 49, &kNineBands, 0, Wiring::Autotransformer},
        {"1:64 on every band", 64, &kElevenBands, 0, Wiring::Autotransformer},
        {"1:9 with leakage: the capacitor chosen for each N_p", 9, &kNineBands, 190, Wiring::Autotransformer},
        {"1:4 on two windings", 4, &kFortyToTen, 0, Wiring::TwoWindings},
    };
    for (const TransformerCase& c : cases) {
        SCOPED_TRACE(c.what);
        RankInput in = TransformerJob(c.ratio, *c.bands);
        in.transformer.leakageNh = c.leakageNh;
        in.transformer.wiring = c.wiring;
        const Ranking ranking = Rank(in);
        // Without this lower bound a ranking that put nearly the whole catalogue apart would pass,
        // since the loop below checks just the ranked cores.
        ASSERT_GT(ranking.ranked.size(), 90u);
        for (const RankedCore& ranked : ranking.ranked) {
            // The job describes the transformer without choosing a core. Each round copies it and
            // fills in the ranked core, so nothing carries over from one core to the next.
            TransformerInput each = in.transformer;
            each.core = ranked.core;
            const Result<PrimaryChoice> chosen = ChoosePrimaryTurns(each, *c.bands);
            ASSERT_TRUE(chosen) << chosen.failure().message;
            // Asserted before the figures: with other turns all the figures would differ too, and
            // the one real cause would be buried in follow-on failures.
            ASSERT_EQ(ranked.turns, chosen->design.turns.primary) << ranked.core->name;
            ExpectFiguresOf(ranked, chosen->design);
            // The capacitor is not among the figures of the worst point, so it is read from the
            // full design. std::get throws if the variant holds the design of another job.
            EXPECT_EQ(std::get<TransformerDesign>(ranked.design).capacitorPf, chosen->design.capacitorPf);
        }
    }
}

TEST(RankTransformer, GivenPrimaryTurnsAreKeptForEveryCore) {
    RankInput in = TransformerJob(49, kNineBands);
    // Turns given on the ranking input stand in for the choice; the design made below gets the
    // same number through primaryTurns.
    in.turns = 3;
    const Ranking ranking = Rank(in);
    for (const RankedCore& ranked : ranking.ranked) {
        EXPECT_EQ(ranked.turns, 3);
        // The impedance ratio of 49 is a turns ratio of 7, the root of 49, so 3 primary turns make
        // 3 × 7 = 21 in all.
        EXPECT_EQ(ranked.totalTurns, 21);
    }
    const RankedCore* ft240 = Find(ranking, "FT240-43");
    // Besides guarding the pointer, this shows that the ranking was not empty, in which case the
    // loop above would have checked nothing.
    ASSERT_NE(ft240, nullptr);
    TransformerInput each = in.transformer;
    each.core = ft240->core;
    each.primaryTurns = 3;
    const Result<TransformerDesign> design = DesignTransformer(each, kNineBands);
    ASSERT_TRUE(design);
    ExpectFiguresOf(*ft240, *design);
}

TEST(RankChoke, TurnsAreThoseTheChokeChoosesAndTheShortOnesStandApart) {
    RankInput in;
    in.job = RankJob::Choke;
    in.frequenciesMhz = kFortyToTen;
    in.choke.drive = ChokeDrive::Current;
    // A drive is needed for verdicts that differ from core to core; the second half of this test
    // takes it away again.
    in.choke.driveValue = 0.1;
    in.choke.duty = DutyOf(TransmitMode::Ft8);
    const Ranking ranking = Rank(in);
    ASSERT_FALSE(ranking.ranked.empty());
    for (const RankedCore& ranked : ranking.ranked) {
        SCOPED_TRACE(std::string(ranked.core->name));
        ChokeInput each = in.choke;
        each.cores = {{ranked.core, {}}};
        // The ranking input is not given this 1000, so the turns agree just as long as the ranking
        // uses the same figure by itself. A change there has to be followed here and in the loop
        // over the cores put apart.
        const Result<ChokeTurnsChoice> choice = ChooseChokeTurns(each, 1000, kFortyToTen);
        // Two things can be absent: the result, when the input is refused, and the turns inside a
        // good result, when no number of turns will do. Both must be there before turns is read.
        ASSERT_TRUE(choice && choice->turns);
        EXPECT_EQ(ranked.turns, *choice->turns);
        // The choice gives just a number, so the design is made in a second step with that number
        // filled in.
        each.turns = *choice->turns;
        const Result<ChokeDesign> design = DesignChoke(each, kFortyToTen);
        ASSERT_TRUE(design);
        const ChokePoint& p = design->points[ranked.worst.point];
        // The choke's resistance is the real part of its winding impedance zw, at nominal values.
        EXPECT_EQ(ranked.worst.resistance, p.nominal.zw.re);
        EXPECT_EQ(ranked.worst.dissipation, p.nominal.dissipation);
        EXPECT_EQ(ranked.worst.rise, p.nominal.heat.rise);
        EXPECT_EQ(ranked.worst.verdict.level, p.verdict.level);
        // A choke has neither an SWR nor a loss in dB, so both stay empty; the loss criterion uses
        // its dissipation instead.
        EXPECT_FALSE(ranked.worst.swr);
        EXPECT_FALSE(ranked.worst.lossDb);
    }
    // Without drive every verdict is the same: the worst band is where R is lowest.
    in.choke.drive = ChokeDrive::None;
    // Looping over the member of the temporary keeps the whole Ranking alive until the loop ends.
    // An accessor function returning a reference would not give that guarantee.
    for (const RankedCore& ranked : Rank(in).ranked) {
        const ChokeDesign& design = std::get<ChokeDesign>(ranked.design);
        for (const ChokePoint& p : design.points) EXPECT_GE(p.nominal.zw.re, *ranked.worst.resistance);
    }
    // Every core apart for want of turns is one the choke finds none for,
    // with the same lowest R of 60 turns.
    std::size_t apart = 0;
    // This walks the first ranking, made with the current drive, and not the one made without
    // drive just above.
    for (const UnrankedCore& u : ranking.unranked) {
        if (u.reason != RankRefusal::NoTurns) continue;
        SCOPED_TRACE(std::string(u.core->name));
        ++apart;
        ChokeInput each = in.choke;
        // The drive in the shared input was set to None a few lines up. It is put back here so
        // that the choice runs under the same conditions as the ranking under test.
        each.drive = ChokeDrive::Current;
        each.cores = {{u.core, {}}};
        const Result<ChokeTurnsChoice> choice = ChooseChokeTurns(each, 1000, kFortyToTen);
        ASSERT_TRUE(choice);
        EXPECT_FALSE(choice->turns);
        // With no turns found, the choice still reports the lowest resistance it reached and the
        // frequency of it; the ranking passes both on so that the user sees how far the core falls
        // short.
        EXPECT_EQ(u.lowestResistance, choice->lowestResistance);
        EXPECT_EQ(u.lowestAt, choice->lowestAt);
    }
    // If no core were short of turns, the loop would have compared nothing and passed.
    EXPECT_GT(apart, 0u);
    // No core may vanish: what was tried is either ranked or put apart with a reason.
    EXPECT_EQ(ranking.ranked.size() + ranking.unranked.size(), ranking.tried);
}

// The worst level of N turns across R, from the check itself.
Level WindingLevel(const RankInput& in, const ToroidCore& core, int turns) {
    CoreCheckInput each = in.winding;
    each.core = &core;
    each.turns = turns;
    const Result<CoreCheck> check = CheckCore(each, in.frequenciesMhz);
    Level worst = Level::Ok;
    for (const CheckPoint& p : check->points) worst = std::max(worst, p.verdict.level);
    return worst;
}

TEST(RankWinding, TheFewestTurnsThatReachTheBestLevel) {
    struct Case {
        const char* what;
        double power;
        double resistance;
    };
    const Case cases[] = {{"100 W across 50 Ω", 100, 50}, {"1 kW across 200 Ω", 1000, 200}};
    // The test runs the check for each number of turns up to kMostWindingTurns on each of these
    // cores, so a sample of seven stands in for the catalogue.
    const char* sample[] = {"FT240-43", "FT50-43", "T200-2", "FT140-61", "FT240-31x2", "T37-6", "FT37-77"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RankInput in;
        in.job = RankJob::Winding;
        in.winding.power = c.power;
        in.winding.resistance = c.resistance;
        in.frequenciesMhz = kElevenBands;
        const Ranking ranking = Rank(in);
        for (const char* name : sample) {
            SCOPED_TRACE(name);
            const RankedCore* ranked = Find(ranking, name);
            ASSERT_NE(ranked, nullptr);
            Level best = Level::Bad;
            int fewest = 0;
            for (int n = 1; n <= kMostWindingTurns; ++n) {
                const Level level = WindingLevel(in, *ranked->core, n);
                // The first round is taken whatever its level, so a core that is Bad throughout
                // gives 1. After that just a strictly better level replaces it, which leaves ties
                // with the fewer turns: Bad, Bad, Ok, Ok for 1 to 4 turns gives 3.
                if (fewest == 0 || level < best) {
                    best = level;
                    fewest = n;
                }
            }
            EXPECT_EQ(ranked->turns, fewest);
            EXPECT_EQ(ranked->level, best);
        }
    }
}

TEST(Rank, SortedByVerdictThenByTheCriterion) {
    for (const RankCriterion criterion : {RankCriterion::Loss, RankCriterion::Rise, RankCriterion::Size}) {
        for (const RankJob job : {RankJob::Transformer, RankJob::Choke, RankJob::Winding}) {
            // The helper supplies the bands and the transformer's part; the job is then
            // overwritten, so the three jobs share one setup.
            RankInput in = TransformerJob(49, kNineBands);
            in.job = job;
            in.choke.drive = ChokeDrive::Current;
            in.choke.driveValue = 0.05;
            in.criterion = criterion;
            const Ranking ranking = Rank(in);
            // At least two cores are needed for one comparison of neighbours.
            ASSERT_GT(ranking.ranked.size(), 1u);
            for (std::size_t i = 1; i < ranking.ranked.size(); ++i) {
                const RankedCore& a = ranking.ranked[i - 1];
                const RankedCore& b = ranking.ranked[i];
                ASSERT_LE(a.level, b.level) << i;
                if (a.level == b.level) {
                    // The criterion orders cores just within a level: one with less loss but a
                    // worse verdict stands further down. Cores whose figure is infinite pass as
                    // neighbours too, since infinity <= infinity holds.
                    ASSERT_LE(CriterionFigure(a, job, criterion), CriterionFigure(b, job, criterion)) << i;
                }
            }
        }
    }
}

TEST(Rank, CriterionFigures) {
    // Built by hand, with just the fields that CriterionFigure reads here: the worst point's
    // figures and the core.
    RankedCore core;
    core.core = FindToroid("FT240-43");
    core.worst.lossDb = 0.4;
    core.worst.rise = 20;
    core.worst.dissipation = 3;
    EXPECT_EQ(CriterionFigure(core, RankJob::Transformer, RankCriterion::Loss), 0.4);
    // For a choke the loss is the dissipation of 3, even though lossDb is set to 0.4 on this core.
    EXPECT_EQ(CriterionFigure(core, RankJob::Choke, RankCriterion::Loss), 3);
    EXPECT_EQ(CriterionFigure(core, RankJob::Winding, RankCriterion::Rise), 20);
    // Size means the core's effective volume ve, not its outer diameter, which is what the size
    // limit goes by.
    EXPECT_EQ(CriterionFigure(core, RankJob::Winding, RankCriterion::Size), core.core->ve);
    // A winding that cannot carry the power has no loss: it sorts last.
    core.worst.lossDb.reset();
    EXPECT_TRUE(std::isinf(CriterionFigure(core, RankJob::Winding, RankCriterion::Loss)));
}

TEST(Rank, LimitsChooseTheCoresAndSayWhy) {
    RankInput in = TransformerJob(49, kNineBands);
    in.limits.largestOdMm = 40;
    // Written in lower case on purpose: the count below includes the catalogue's "Amidon-43", so
    // the limit must match names without regard to case.
    in.limits.materials = {"43", "amidon-43"};
    in.limits.mostStacked = 1;
    const Ranking ranking = Rank(in);
    std::size_t expected = 0;
    // The expected count is taken from the catalogue itself, so new cores do not break the test.
    // It leaves out the diameter, because cores over 40 mm are tried and then put apart.
    for (const ToroidCore& core : ToroidCores())
        if ((core.material == "43" || core.material == "Amidon-43") && core.stack == 1) ++expected;
    EXPECT_EQ(ranking.tried, expected);
    EXPECT_EQ(ranking.ranked.size() + ranking.unranked.size(), expected);
    for (const RankedCore& r : ranking.ranked) {
        // Just "43" can turn up here although two materials were allowed: the Amidon cores are put
        // apart for want of a permeability table, as the loop below checks.
        EXPECT_EQ(r.core->material, "43");
        EXPECT_LE(r.core->od, 40);
        EXPECT_EQ(r.core->stack, 1);
    }
    for (const UnrankedCore& u : ranking.unranked) {
        SCOPED_TRACE(std::string(u.core->name));
        // The size is asked first, so a core that is both too large and without a table must
        // report TooLarge.
        if (u.core->od > 40)
            EXPECT_EQ(u.reason, RankRefusal::TooLarge);
        else
            EXPECT_EQ(u.reason, RankRefusal::NoPermeabilityTable);
    }
    // The stacks from 2 on: singles are not tried.
    in.limits = {};
    // The limits were reset first. With mostStacked still at 1, a lower bound of 2 would be the
    // wrong way round and refused, as the test below shows.
    in.limits.fewestStacked = 2;
    for (const RankedCore& r : Rank(in).ranked) EXPECT_GE(r.core->stack, 2);
}

TEST(Rank, RefusesWhatGivesNoRanking) {
    struct Case {
        const char* what;
        RankInput input;
        RankInputFault fault;
    };
    // Each input starts from a job that ranks well and spoils one thing, so the fault reported can
    // have just that cause.
    RankInput noBands = TransformerJob(49, {});
    RankInput unknown = TransformerJob(49, kNineBands);
    unknown.limits.materials = {"99"};
    RankInput backwards = TransformerJob(49, kNineBands);
    backwards.limits.fewestStacked = 3;
    backwards.limits.mostStacked = 2;
    RankInput zero = TransformerJob(49, {0.0});
    const Case cases[] = {
        {"no frequency", noBands, RankInputFault::NoFrequency},
        {"an unknown material", unknown, RankInputFault::UnknownMaterial},
        {"stacks the wrong way round", backwards, RankInputFault::StacksOutOfRange},
        {"a frequency of 0", zero, RankInputFault::FrequencyNotPositive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<Ranking, RankInputError> ranking = RankCatalogue(c.input);
        ASSERT_FALSE(ranking);
        EXPECT_EQ(ranking.failure().fault, c.fault);
    }
    // The error also names the material it did not know, so that the user can be told which one.
    EXPECT_EQ(RankCatalogue(unknown).failure().material, "99");
    // A job the design refuses puts every core apart with its message.
    RankInput refused = TransformerJob(49, kNineBands);
    refused.transformer.power = -1;
    // A negative power is no fault of the ranking's own input: Rank succeeds and the refusals
    // stand with the cores.
    const Ranking apart = Rank(refused);
    EXPECT_TRUE(apart.ranked.empty());
    for (const UnrankedCore& u : apart.unranked)
        if (u.reason == RankRefusal::Refused) {
            // The design's message must arrive word for word, so a new wording there has to be
            // repeated here.
            EXPECT_EQ(u.message, "Widerstand und Leistung müssen größer als 0 sein");
        }
}

TEST(Rank, AMeasuredCoreStandsBesideTheCatalogue) {
    // FT240-43 as measured on the bench: its maker's table, µ a fifth lower.
    MeasuredCoreRecord record;
    record.name = "Bench-240";
    record.baseCore = "FT240-43";
    record.sourceFile = "sweep.s1p";
    record.date = "2024-03-05";
    // Both parts of µ are scaled by 0.8, so 100 becomes 80, while the frequencies stay those of
    // the maker's table.
    for (const PermeabilitySample& s : FindToroid("FT240-43")->revision->permeability)
        record.samples.push_back({s.frequencyMhz, {s.muReal * 0.8, s.muImag * 0.8}, true});
    // Measured cores live in a store shared by the whole program, not in this test. It is emptied
    // at the start as well as at the end, because a failed ASSERT returns before the last call.
    ClearMeasuredCores();
    ASSERT_TRUE(AddMeasuredCore(record));
    RankInput in = TransformerJob(49, kNineBands);
    // The record names no material; the core gets through this limit because its base core is of
    // 43.
    in.limits.materials = {"43"};
    const Ranking ranking = Rank(in);
    const RankedCore* measured = Find(ranking, "Bench-240");
    ASSERT_NE(measured, nullptr);
    TransformerInput each = in.transformer;
    each.core = measured->core;
    const Result<PrimaryChoice> chosen = ChoosePrimaryTurns(each, kNineBands);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(measured->turns, chosen->design.turns.primary);
    ExpectFiguresOf(*measured, chosen->design);
    // Its own table, not the maker's: other figures than the catalogue's core.
    EXPECT_NE(measured->worst.lossDb, Find(ranking, "FT240-43")->worst.lossDb);
    // Emptied after the last use of the measured core, since the ranking refers to cores by
    // pointer.
    ClearMeasuredCores();
    // Once the store is empty a new ranking no longer knows the name, so Find gives nullptr.
    EXPECT_EQ(Find(Rank(in), "Bench-240"), nullptr);
}

// ---------------------------------------------------------------- the shortcuts keep the figures

TEST(RankShortcuts, TheCapacitorIsTheOneTheWholeScanFinds) {
    // Every capacitor in 0–1000 pF designed on its own: the lowest largest
    // SWR, ties to the smaller one, is what the choice must give.
    const char* cores[] = {"FT240-43", "FT140-43", "FT240-61"};
    for (const char* name : cores) {
        for (const double leakage : {60.0, 190.0, 900.0}) {
            SCOPED_TRACE(std::string(name) + " with " + std::to_string(leakage) + " nH");
            TransformerInput in;
            in.core = FindToroid(name);
            in.primaryTurns = 3;
            in.ratio = 49;
            in.duty = DutyOf(TransmitMode::Ft8);
            in.leakageNh = leakage;
            // Saves the search for the self-resonance in the many designs below; the next test
            // shows that leaving it out changes no other figure.
            in.findSecondaryResonance = false;
            // No capacitorPf is set here, so the design has to choose one; the scan below fixes it
            // in each round.
            const Result<TransformerDesign> chosen = DesignTransformer(in, kNineBands);
            ASSERT_TRUE(chosen);
            // -1 means that no capacitor has given an SWR yet. It can't be mistaken for a result,
            // because 0 pF is a real candidate.
            double best = -1;
            double bestSwr = 0;
            for (int pf = 0; pf <= static_cast<int>(kCapacitorMaxPf); ++pf) {
                TransformerInput fixed = in;
                fixed.capacitorPf = pf;
                const Result<TransformerDesign> design = DesignTransformer(fixed, kNineBands);
                ASSERT_TRUE(design);
                // Designs without a largest SWR are passed over. The strict comparison keeps the
                // first of equals: with 1.5 at both 100 and 101 pF, 100 stays.
                if (design->largestSwr && (best < 0 || *design->largestSwr < bestSwr)) {
                    best = pf;
                    bestSwr = *design->largestSwr;
                }
            }
            // The scan goes in whole picofarads, so the choice must land on a whole number too,
            // and exactly on this one.
            EXPECT_EQ(chosen->capacitorPf, best);
            EXPECT_EQ(chosen->largestSwr, bestSwr);
        }
    }
}

TEST(RankShortcuts, LeavingTheSelfResonanceOutChangesNothingElse) {
    TransformerInput t;
    t.core = FindToroid("FT240-43");
    t.leakageNh = 190;
    t.duty = 0.42;
    // Copied after all the fields are set, so the two inputs differ in the one flag alone.
    TransformerInput quick = t;
    quick.findSecondaryResonance = false;
    const Result<TransformerDesign> full = DesignTransformer(t, kNineBands);
    const Result<TransformerDesign> fast = DesignTransformer(quick, kNineBands);
    ASSERT_TRUE(full && fast);
    // The full design must really find a resonance here; otherwise both would lack it and the flag
    // would be shown to do nothing.
    EXPECT_TRUE(full->secondaryResonanceMhz);
    EXPECT_FALSE(fast->secondaryResonanceMhz);
    EXPECT_EQ(full->capacitorPf, fast->capacitorPf);
    // Asserted, because the loop below uses one index for both lists.
    ASSERT_EQ(full->points.size(), fast->points.size());
    for (std::size_t i = 0; i < full->points.size(); ++i) {
        EXPECT_EQ(full->points[i].nominal.swr, fast->points[i].nominal.swr);
        // The worst-case figures are compared as well as the nominal ones, since the verdict can
        // rest on either.
        EXPECT_EQ(full->points[i].worst.heat.rise, fast->points[i].worst.heat.rise);
        EXPECT_EQ(full->points[i].verdict.reasons, fast->points[i].verdict.reasons);
    }

    ChokeInput k;
    k.cores = {{FindToroid("FT240-31x2"), {}}};
    k.drive = ChokeDrive::Current;
    k.driveValue = 0.2;
    ChokeInput quickChoke = k;
    // For the choke one flag leaves out two things, the sweep and the self-resonance.
    quickChoke.findSweepAndResonance = false;
    const Result<ChokeDesign> choke = DesignChoke(k, kElevenBands);
    const Result<ChokeDesign> fastChoke = DesignChoke(quickChoke, kElevenBands);
    ASSERT_TRUE(choke && fastChoke);
    // The full design has to hold the whole sweep, so that the empty one below is the work of the
    // flag.
    EXPECT_EQ(choke->sweep.size(), static_cast<std::size_t>(kChokeSweepPoints));
    EXPECT_TRUE(fastChoke->sweep.empty());
    EXPECT_FALSE(fastChoke->selfResonanceMhz);
    for (std::size_t i = 0; i < choke->points.size(); ++i) {
        EXPECT_EQ(choke->points[i].nominal.zw.re, fastChoke->points[i].nominal.zw.re);
        EXPECT_EQ(choke->points[i].worst.heat.rise, fastChoke->points[i].worst.heat.rise);
        EXPECT_EQ(choke->points[i].verdict.reasons, fastChoke->points[i].verdict.reasons);
    }

    CoreCheckInput c;
    c.core = FindToroid("T200-2");
    c.turns = 10;
    CoreCheckInput quickCheck = c;
    // For the core check the flag leaves out both resonances, the nominal and the worst-case one.
    quickCheck.findSelfResonance = false;
    const Result<CoreCheck> check = CheckCore(c, kElevenBands);
    const Result<CoreCheck> fastCheck = CheckCore(quickCheck, kElevenBands);
    ASSERT_TRUE(check && fastCheck);
    EXPECT_TRUE(check->selfResonanceMhz);
    EXPECT_FALSE(fastCheck->selfResonanceMhz);
    EXPECT_FALSE(fastCheck->selfResonanceWorstMhz);
    for (std::size_t i = 0; i < check->points.size(); ++i) {
        EXPECT_EQ(check->points[i].nominal.swr, fastCheck->points[i].nominal.swr);
        EXPECT_EQ(check->points[i].worst.heat.rise, fastCheck->points[i].worst.heat.rise);
        EXPECT_EQ(check->points[i].verdict.reasons, fastCheck->points[i].verdict.reasons);
    }
}

}  // namespace
}  // namespace orben
