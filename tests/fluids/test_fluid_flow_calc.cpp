#include <gtest/gtest.h>

#include <cmath>

#include "common/numbers.h"
#include "fluids/fluid_flow_calc.h"

using namespace kvt;

namespace {

using Icon = FlowMessage::Icon;

// The boxes as a fresh window shows them.
FlowTexts Fresh(bool si) {
    FlowTexts t;
    t[kLength] = "100";
    t[kZ] = "0";
    t[kDensity] = si ? "1000" : "62.42";
    t[kCentipoise] = "1";
    t[kRoughness] = ".0005";
    for (int i = kElbows90L; i <= kTeeBranch; ++i) t[i] = "0";
    return t;
}

// The pipe of the worked example: 2 in, 100 ft, 50 gal/min, water at 62.42 lb/ft3 and 1 cP.
FlowTexts TwoInchPipe() {
    FlowTexts t = Fresh(false);
    t[kDiameter] = "2";
    t[kGpm] = "50";
    return t;
}

std::vector<QString> Texts(const FlowRun& r, std::initializer_list<FlowBox> boxes) {
    std::vector<QString> out;
    for (FlowBox b : boxes) out.push_back(r.texts[b]);
    return out;
}

std::vector<FlowBox> ChangedBoxes(const FlowTexts& before, const FlowTexts& after) {
    std::vector<FlowBox> changed;
    for (int i = 0; i < kFlowBoxCount; ++i)
        if (before[i] != after[i]) changed.push_back(FlowBox(i));
    return changed;
}

}  // namespace

// ---- Friction factor ------------------------------------------------------------------------

TEST(FrictionFactor, LaminarBlendAndTurbulentRanges) {
    struct Case {
        double re, roughness, f, tolerance;
    };
    const std::vector<Case> cases = {
        // Laminar: 64/Re whatever the roughness.
        {1000, 0.0005, 0.064, 1e-15},
        {1000, 0.1, 0.064, 1e-15},
        {1000, 0.000001, 0.064, 1e-15},
        {2299, 0.0005, 64.0 / 2299, 1e-15},
        // The blend starts with weight 0: continuous at 2300.
        {2300, 0.0005, 64.0 / 2300, 1e-12},
        // Weight 1 at 5000, above 1 up to 5500, where the factor drops to the turbulent value.
        {5000, 0.0005, 0.03792, 5e-6},
        {5499, 0.0005, 0.04004, 5e-6},
        {5500, 0.0005, 0.03694, 5e-6},
        {10000, 0.0005, 0.03162, 5e-6},
        {100000, 0.0005, 0.02031, 5e-6},
        // The ends of the roughness range.
        {1e7, 0.000001, 0.00821, 5e-6},
        {1e5, 0.1, 0.1016, 5e-5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FrictionFactor(c.re, c.roughness), c.f, c.tolerance)
            << "Re " << c.re << " e/D " << c.roughness;
}

TEST(FrictionFactor, AgreesWithPublishedMoodyValues) {
    // Turbulent points of the Moody diagram (Colebrook's equation), to 1 %: a smooth pipe at
    // Re 1e5 (f = 0.0180); Moody's 1944 example as worked in White, Fluid Mechanics, Ex. 6.7 (oil in
    // 200-mm cast iron, e/D 0.0013, Re 1.27e5: f = 0.0227 from Colebrook's equation); a fully rough
    // pipe, e/D 0.01 at Re 1e7 (f = 0.0379).
    EXPECT_NEAR(FrictionFactor(1e5, 0.000001), 0.0180, 0.0180 * 0.01);
    EXPECT_NEAR(FrictionFactor(127300, 0.0013), 0.0227, 0.0227 * 0.01);
    EXPECT_NEAR(FrictionFactor(1e7, 0.01), 0.0379, 0.0379 * 0.01);
}

TEST(FrictionFactor, KeepsNothingBetweenCalls) {
    const double first = FrictionFactor(78950, 0.0005);
    FrictionFactor(3000, 0.1);
    FrictionFactor(1e7, 0.000001);
    EXPECT_EQ(FrictionFactor(78950, 0.0005), first);
}

// ---- Viscosity on Enter ------------------------------------------------------------------------

TEST(FluidFlowViscosity, EnterInEachFormWritesTheOthers) {
    struct Case {
        const char* name;
        bool si;
        FlowBox box;
        QString typed;
        // centipoise, centistokes, SSU, dynamic, kinematic after the Enter
        std::vector<QString> after;
    };
    const std::vector<Case> cases = {
        {"1 cP", false, kCentipoise, "1", {"1", "", "", "0.00002089", "0.00001077"}},
        {"Saybolt below the floor",
         false,
         kSsu,
         "20",
         {"1.13825", "1.13825", "32", "0.00002378", "0.00001225"}},
        {"Saybolt at 100 s", false, kSsu, "100", {"20.65", "20.65", "100", "0.00043138", "0.00022232"}},
        {"Saybolt above 100 s", false, kSsu, "150", {"32.1", "32.1", "150", "0.00067057", "0.0003456"}},
        {"centistokes", false, kCentistokes, "10", {"10.", "10", "", "0.0002089", "0.00010766"}},
        {"dynamic", false, kDynamicViscosity, "0.0002089", {"10.", "", "", "0.0002089", ".00010766"}},
        {"kinematic", false, kKinematicViscosity, "0.00001077", {"1.0003", "", "", ".0000209", "0.00001077"}},
        // Metric: density 1000 kg/m3 is 62.4259 lb/ft3, a specific gravity of about 1.0001.
        {"metric centistokes", true, kCentistokes, "1", {"1.000094", "1", "", "0.00002089", "0.00001077"}},
    };
    for (const Case& c : cases) {
        FlowTexts t = Fresh(c.si);
        t[kCentipoise].clear();
        t[c.box] = c.typed;
        float lastSsu = 0;
        EXPECT_FALSE(ReconcileViscosity(t, c.box, lastSsu, c.si)) << c.name;
        EXPECT_EQ(std::vector<QString>({t[kCentipoise], t[kCentistokes], t[kSsu], t[kDynamicViscosity],
                                        t[kKinematicViscosity]}),
                  c.after)
            << c.name;
    }
}

TEST(FluidFlowViscosity, OnlyAPositiveValueWithADensityConverts) {
    struct Case {
        const char* name;
        FlowBox box;
        QString typed;
        QString density;
        float lastSsu;  // stored by Enter in the Saybolt box, whatever it converts
    };
    const std::vector<Case> cases = {
        {"negative kinematic", kKinematicViscosity, "-0.00001", "62.42", 0},
        {"zero centipoise", kCentipoise, "0", "62.42", 0},
        {"empty centistokes", kCentistokes, "", "62.42", 0},
        {"letters", kDynamicViscosity, "abc", "62.42", 0},
        {"negative Saybolt turns the stored value off", kSsu, "-5", "62.42", -5},
        {"Saybolt without a density", kSsu, "10", "0", 32},
        {"centipoise without a density", kCentipoise, "2", "", 0},
    };
    for (const Case& c : cases) {
        FlowTexts t = Fresh(false);
        t[kDynamicViscosity] = "7";
        t[kKinematicViscosity] = "8";
        t[kCentistokes] = "9";
        t[c.box] = c.typed;
        t[kDensity] = c.density;
        const FlowTexts before = t;
        float lastSsu = 100;
        ReconcileViscosity(t, c.box, lastSsu, false);
        EXPECT_EQ(t, before) << c.name;
        if (c.box == kSsu)
            EXPECT_EQ(lastSsu, c.lastSsu) << c.name;
        else
            EXPECT_EQ(lastSsu, 100) << c.name;
    }
}

// ---- The calculation ---------------------------------------------------------------------------

TEST(FluidFlowSolver, TwoInchPipeForward) {
    const FlowRun r = SolveFlow(TwoInchPipe(), "GPM", 0, false);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_TRUE(r.resultsWritten);
    EXPECT_FALSE(r.failed);
    // Viscosity from 1 cP (the unrounded 0.0000107663 ft2/s goes on), then the results.
    EXPECT_NEAR(r.values.kinematic_visc, 0.0000107663, 1e-10);
    EXPECT_NEAR(r.values.reynolds, 78950, 1);
    EXPECT_NEAR(r.values.friction, 0.02098, 5e-6);
    EXPECT_FLOAT_EQ(r.values.total_ld, 601.5f);
    EXPECT_NEAR(r.values.head, 5.098, 0.0005);
    EXPECT_NEAR(r.values.psi, 2.21, 0.005);
    EXPECT_NEAR(r.values.pump_hp, 0.0644, 0.00005);
    EXPECT_EQ(Texts(r, {kDiameter, kGpm, kCfm, kVelocity, kReynolds, kFriction, kFeet, kPsi, kHp,
                        kDynamicViscosity, kKinematicViscosity}),
              std::vector<QString>({"2.", "50.", "6.684028", "5.1", "78950", ".021", "5.098", "2.21", ".064",
                                    "0.00002089", "0.00001077"}));
}

TEST(FluidFlowSolver, HeadSearchFindsTheFirstFlowAboveTheTarget) {
    FlowTexts t = TwoInchPipe();
    t[kFeet] = "10";
    const FlowRun r = SolveFlow(t, "HEAD", 0, false);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_NEAR(r.values.flow_gpm, 71.748, 0.0005);
    EXPECT_GT(r.values.head, 10.0f);
    EXPECT_EQ(r.texts[kGpm], "71.748");
    EXPECT_EQ(r.texts[kFeet], "10.");

    // The same search by pressure drop and by power lands on the flow whose values they are.
    FlowTexts byPsi = TwoInchPipe();
    byPsi[kPsi] = "4.334";
    EXPECT_NEAR(SolveFlow(byPsi, "PSI", 0, false).values.flow_gpm, 71.75, 0.01);
    FlowTexts byHp = TwoInchPipe();
    byHp[kHp] = "0.18128";
    EXPECT_NEAR(SolveFlow(byHp, "HP", 0, false).values.flow_gpm, 71.75, 0.01);
}

// The search finds the first flow whose pressure drop exceeds the one typed, and writes that drop
// back: converted in and out by one exact factor, it is never below the drop typed (a metric drop
// once went in by 145 psi per MPa and out by 0.006895 MPa per psi, 0.02 % low, and lower at every
// Enter).
TEST(FluidFlowSolver, APressureDropTypedComesBackAsTyped) {
    struct Case {
        bool si;
        const char* diameter;
        const char* gpm;
        const char* typed;
        const char* shown;
    };
    for (const Case& c :
         {Case{false, "2", "50", "4.334", "4.334"}, Case{true, "50", "200", "0.03", ".03"},
          Case{true, "50", "200", "0.0125", ".0125"}, Case{true, "100", "1000", "0.01", ".01"}}) {
        FlowTexts t = Fresh(c.si);
        t[kDiameter] = c.diameter;
        t[kGpm] = c.gpm;
        t = SolveFlow(t, "GPM", 0, c.si).texts;
        t[kPsi] = c.typed;
        const FlowRun r = SolveFlow(t, "PSI", 0, c.si);
        EXPECT_TRUE(r.messages.empty()) << c.typed;
        EXPECT_EQ(r.texts[kPsi], c.shown) << c.typed;
        // The same goal again, given as typed while the box shows the drop reached.
        const FlowRun again = SolveFlow(r.texts, "PSI", 0, c.si, QString::fromLatin1(c.typed));
        EXPECT_EQ(again.texts, r.texts) << c.typed;
    }
    EXPECT_DOUBLE_EQ(kFlowMPaPerPsi, 0.0068947572931683613);
}

TEST(FluidFlowSolver, WorkedExampleOfOilInCastIronPipe) {
    // White, Fluid Mechanics, Example 6.7 (Moody, 1944): oil of 900 kg/m3 and 1e-5 m2/s at
    // 0.2 m3/s through 500 m of 200-mm cast-iron pipe (e = 0.26 mm): Re about 1.27e5, f about
    // 0.0227, head loss about 117 m; pressure drop rho g hf about 1.03 MPa.
    FlowTexts t = Fresh(true);
    t[kDiameter] = "200";
    t[kLength] = "500";
    t[kGpm] = "12000";  // l/min
    t[kDensity] = "900";
    t[kCentipoise] = "";
    t[kCentistokes] = "10";
    t[kRoughness] = ".0013";
    const FlowRun r = SolveFlow(t, "GPM", 0, true);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_NEAR(r.values.reynolds, 127300, 127300 * 0.01);
    EXPECT_EQ(r.texts[kFriction], ".023");
    EXPECT_NEAR(ReadNumber(r.texts[kFeet]), 117000, 117000 * 0.015);  // mm
    EXPECT_NEAR(ReadNumber(r.texts[kPsi]), 1.03, 1.03 * 0.015);       // MPa
    EXPECT_NEAR(ReadNumber(r.texts[kVelocity]), 6.37, 0.02);          // m/s
}

TEST(FluidFlowSolver, LimitsCorrectTheirBoxesAndGoOn) {
    struct Case {
        const char* name;
        bool si;
        std::vector<std::pair<FlowBox, QString>> typed;
        std::vector<FlowMessage> messages;
        std::vector<std::pair<FlowBox, QString>> expected;
    };
    const std::vector<Case> cases = {
        {"small diameter, no flow",
         false,
         {{kDiameter, "0.1"}, {kGpm, ""}},
         {{kDiameterMinUs, Icon::Exclamation}},
         {{kDiameter, ".25"}, {kCfm, "."}, {kVelocity, "."}}},
        {"large diameter",
         false,
         {{kDiameter, "80"}},
         {{kDiameterMaxUs, Icon::Exclamation}},
         {{kDiameter, "72."}}},
        {"metric small diameter",
         true,
         {{kDiameter, "5"}, {kGpm, "100"}},
         {{kDiameterMinSi, Icon::Exclamation}},
         {{kDiameter, "6."}}},
        {"metric small diameter, no flow",
         true,
         {{kDiameter, "5"}, {kGpm, ""}},
         {{kDiameterMinSi, Icon::Exclamation}},
         {{kDiameter, "6.0"}}},
        {"metric large diameter",
         true,
         {{kDiameter, "2000"}, {kGpm, "100"}},
         {{kDiameterMaxSi, Icon::Exclamation}},
         {{kDiameter, "1830."}}},
        {"empty roughness",
         false,
         {{kRoughness, ""}},
         {{kRoughnessMin, Icon::Exclamation}},
         {{kRoughness, ".000001"}}},
        {"rough", false, {{kRoughness, "0.2"}}, {{kRoughnessMax, Icon::Exclamation}}, {{kRoughness, ".1"}}},
        {"both messages in one run",
         false,
         {{kDiameter, ""}, {kRoughness, "5"}},
         {{kDiameterMinUs, Icon::Exclamation}, {kRoughnessMax, Icon::Exclamation}},
         {{kDiameter, ".25"}, {kRoughness, ".1"}}},
        {"negative length and elevation",
         false,
         {{kLength, "-5"}, {kZ, "-1"}},
         {},
         {{kLength, "0"}, {kZ, "0"}}},
    };
    for (const Case& c : cases) {
        FlowTexts t = Fresh(c.si);
        t[kDiameter] = "1.5";
        t[kGpm] = "20";
        for (const auto& [box, text] : c.typed) t[box] = text;
        const FlowRun r = SolveFlow(t, "LENGTH", 0, c.si);
        EXPECT_EQ(r.messages, c.messages) << c.name;
        for (const auto& [box, text] : c.expected) EXPECT_EQ(r.texts[box], text) << c.name << " box " << box;
    }
}

TEST(FluidFlowSolver, FlowFromEitherBox) {
    // Enter in the second flow box: the flow comes from it.
    FlowTexts t = TwoInchPipe();
    t[kGpm] = "";
    t[kCfm] = "13.368";
    FlowRun r = SolveFlow(t, "CFM", 0, false);
    EXPECT_NEAR(r.values.flow_gpm, 100, 0.001);
    EXPECT_EQ(r.texts[kGpm], "100.");
    EXPECT_EQ(r.texts[kCfm], "13.368");

    // Metric: the second box holds m3/h, 1.699 of them in one ft3/min; 10 m3/h is 166.667 l/min.
    t = Fresh(true);
    t[kDiameter] = "50";
    t[kCfm] = "10";
    r = SolveFlow(t, "CFM", 0, true);
    EXPECT_EQ(r.texts[kGpm], "166.667");
    EXPECT_EQ(r.texts[kCfm], "10.");
    // A flow typed in one metric unit shows in the other without round-trip error.
    t[kCfm] = "";
    t[kGpm] = "600";
    EXPECT_EQ(SolveFlow(t, "GPM", 0, true).texts[kCfm], "36.");
    t[kGpm] = "200";
    r = SolveFlow(t, "GPM", 0, true);
    EXPECT_EQ(r.texts[kGpm], "200.");
    EXPECT_EQ(r.texts[kCfm], "12.");
    t[kGpm] = "";
    t[kCfm] = "12";
    EXPECT_EQ(SolveFlow(t, "CFM", 0, true).texts[kGpm], "200.");

    // No flow: only the second flow box and the velocity are written (with the viscosity forms).
    t = TwoInchPipe();
    t[kGpm] = "";
    r = SolveFlow(t, "GPM", 0, false);
    EXPECT_FALSE(r.resultsWritten);
    EXPECT_EQ(ChangedBoxes(t, r.texts),
              std::vector<FlowBox>({kCfm, kDynamicViscosity, kKinematicViscosity, kVelocity}));
    EXPECT_EQ(r.texts[kCfm], ".");
    EXPECT_EQ(r.texts[kVelocity], ".");
}

TEST(FluidFlowSolver, FittingCountsAreNotRounded) {
    FlowTexts t = TwoInchPipe();
    t[kElbows90] = "1.5";  // 1.5 x 30
    t[kGlobes] = "1";      // 450
    EXPECT_FLOAT_EQ(SolveFlow(t, "GPM", 0, false).values.total_ld, 601.5f + 45 + 450);
    // Each fitting with its own ratio: one of each sums to 2285.
    for (int i = kElbows90L; i <= kTeeBranch; ++i) t[i] = "1";
    EXPECT_FLOAT_EQ(SolveFlow(t, "GPM", 0, false).values.total_ld, 601.5f + 2285);
}

TEST(FluidFlowSolver, ViscosityResolutionOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<FlowBox, QString>> typed;
        float lastSsu;
        double kinematic;            // ft2/s the run goes on with
        std::vector<QString> after;  // centipoise, centistokes, SSU, dynamic, kinematic
    };
    const std::vector<Case> cases = {
        {"a kinematic value of either sign is used as typed",
         {{kKinematicViscosity, "-0.00001"}},
         0,
         -0.00001,
         {"1", "", "", "", "-0.00001"}},
        {"centipoise (after Clear)", {}, 0, 0.0000107663, {"1", "", "", "0.00002089", "0.00001077"}},
        {"centistokes",
         {{kCentipoise, ""}, {kCentistokes, "1"}, {kSsu, "77"}},
         0,
         0.0000107663,
         {"1.", "1", "", "0.00002089", "0.00001077"}},
        {"the Saybolt value last entered, not the box",
         {{kCentipoise, ""}, {kSsu, "500"}},
         100,
         0.000222324,
         {"20.65", "20.65", "500", "0.00043138", "0.00022232"}},
        {"dynamic",
         {{kCentipoise, ""}, {kDynamicViscosity, "0.00002089"}, {kSsu, "5"}},
         0,
         0.0000107663,
         {"1.", "", "", "0.00002089", ".00001077"}},
    };
    for (const Case& c : cases) {
        FlowTexts t = TwoInchPipe();
        for (const auto& [box, text] : c.typed) t[box] = text;
        const FlowRun r = SolveFlow(t, "GPM", c.lastSsu, false);
        EXPECT_TRUE(r.messages.empty()) << c.name;
        EXPECT_NEAR(r.values.kinematic_visc, c.kinematic, std::fabs(c.kinematic) * 1e-5) << c.name;
        EXPECT_EQ(Texts(r, {kCentipoise, kCentistokes, kSsu, kDynamicViscosity, kKinematicViscosity}),
                  c.after)
            << c.name;
    }
    // A negative kinematic viscosity gives a negative Reynolds number and friction factor.
    FlowTexts t = TwoInchPipe();
    t[kKinematicViscosity] = "-0.00001077";
    const FlowRun r = SolveFlow(t, "GPM", 0, false);
    EXPECT_EQ(r.texts[kReynolds], "-78923");
    EXPECT_EQ(r.texts[kFriction], "-.001");
    EXPECT_FALSE(r.failed);
}

TEST(FluidFlowSolver, RefusedRunsChangeNothingButShowTheirMessage) {
    struct Case {
        const char* name;
        bool si;
        std::vector<std::pair<FlowBox, QString>> typed;
        QString mode;
        float lastSsu;
        FlowMessage message;
        FlowFocus focus;
    };
    const std::vector<Case> cases = {
        {"no viscosity",
         false,
         {{kCentipoise, ""}},
         "LENGTH",
         0,
         {kNoViscosity, Icon::Information},
         FlowFocus::Centipoise},
        {"no viscosity, Saybolt turned off",
         false,
         {{kCentipoise, "-1"}, {kSsu, "100"}},
         "REYNOLDS",
         -1,
         {kNoViscosity, Icon::Information},
         FlowFocus::Centipoise},
        {"zero density",
         false,
         {{kDensity, "0"}},
         "GPM",
         0,
         {kNoDensity, Icon::Information},
         FlowFocus::Density},
        {"empty metric density",
         true,
         {{kDensity, ""}},
         "GPM",
         0,
         {kNoDensity, Icon::Information},
         FlowFocus::Density},
        {"the density is checked before the viscosity",
         false,
         {{kDensity, "-1"}, {kCentipoise, ""}},
         "GPM",
         0,
         {kNoDensity, Icon::Information},
         FlowFocus::Density},
    };
    for (const Case& c : cases) {
        FlowTexts t = c.si ? Fresh(true) : TwoInchPipe();
        t[kDiameter] = "0.1";  // would give its own message if the run went on
        t[kFeet] = "4";
        t[kReynolds] = "123";
        for (const auto& [box, text] : c.typed) t[box] = text;
        const FlowRun r = SolveFlow(t, c.mode, c.lastSsu, c.si);
        EXPECT_EQ(r.messages, std::vector<FlowMessage>({c.message})) << c.name;
        EXPECT_EQ(r.focus, c.focus) << c.name;
        EXPECT_EQ(r.texts, t) << c.name;
        EXPECT_FALSE(r.resultsWritten) << c.name;
    }
}

TEST(FluidFlowSolver, SearchOutsideOneToThousandGallonsShowsItsMessage) {
    struct Case {
        const char* name;
        bool si;
        QString diameter;
        FlowBox target;
        QString typed;
        QString mode;
    };
    const std::vector<Case> cases = {
        {"a head of zero is passed at the first flow", false, "2", kFeet, "0", "HEAD"},
        {"a head a 24-in pipe never reaches", false, "24", kFeet, "10", "HEAD"},
        {"a pressure no flow reaches", false, "24", kPsi, "50", "PSI"},
        {"a negative power", false, "2", kHp, "-1", "HP"},
        {"metric", true, "600", kFeet, "3000", "HEAD"},
    };
    for (const Case& c : cases) {
        FlowTexts t = c.si ? Fresh(true) : TwoInchPipe();
        t[kDiameter] = c.diameter;
        t[kGpm] = "50";
        t[kRoughness] = "0";  // its message comes first
        for (FlowBox b : {kFeet, kPsi, kReynolds, kVelocity, kFriction, kHp}) t[b] = "7";
        t[c.target] = c.typed;
        const FlowRun r = SolveFlow(t, c.mode, 0, c.si);
        EXPECT_EQ(r.messages, std::vector<FlowMessage>({{kRoughnessMin, Icon::Exclamation},
                                                        {c.si ? kNoFlowSi : kNoFlowUs, Icon::Exclamation}}))
            << c.name;
        EXPECT_FALSE(r.resultsWritten) << c.name;
        // Steps 3 to 7 stand (roughness, second flow box, velocity); the results keep their texts.
        EXPECT_EQ(r.texts[kRoughness], ".000001") << c.name;
        EXPECT_EQ(ChangedBoxes(t, r.texts),
                  std::vector<FlowBox>({kCfm, kDynamicViscosity, kKinematicViscosity, kRoughness, kVelocity}))
            << c.name;
    }
}

TEST(FluidFlowSolver, ValuesBeyondRangeLeaveTheirBoxesEmpty) {
    struct Case {
        const char* name;
        FlowBox box;
        QString typed;
        std::vector<FlowBox> empty;
    };
    const std::vector<Case> cases = {
        {"a length beyond single precision", kLength, "1e300", {kFeet, kPsi, kHp}},
        {"a flow beyond single precision",
         kGpm,
         "1e300",
         {kGpm, kCfm, kVelocity, kReynolds, kFeet, kPsi, kHp}},
        {"a kinematic viscosity beyond range", kKinematicViscosity, "1e308", {kFriction, kFeet, kPsi, kHp}},
    };
    for (const Case& c : cases) {
        FlowTexts t = TwoInchPipe();
        t[c.box] = c.typed;
        const FlowRun r = SolveFlow(t, "GPM", 0, false);
        EXPECT_TRUE(r.failed) << c.name;
        for (FlowBox b : c.empty) EXPECT_EQ(r.texts[b], "") << c.name << " box " << b;
        for (const QString& text : r.texts)
            EXPECT_FALSE(text.contains("inf") || text.contains("nan")) << c.name;
    }
}
