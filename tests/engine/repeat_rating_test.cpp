// Rating the same records twice: a rating reads its inputs and never writes them,
// so a second rating of the records the first one left gives the very same
// results, bit for bit, for every kind of coil and every number of rows.
#include "coilrate.h"
#include "records.h"
#include "sample_coils.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace {

// The records and status globals after a rating.
struct TSnapshot {
    TFluidRec Fluid;
    TAirRec Air;
    TCoilRec Coil;
    int32_t Error;
    bool Converged;
    int Result;
};

// Bytes of a record up to the end of its last field (TAirRec ends in padding).
constexpr std::size_t FluidBytes = offsetof(TFluidRec, IterationNo) + sizeof(int32_t);
constexpr std::size_t AirBytes = offsetof(TAirRec, FinalPass) + sizeof(int32_t);
constexpr std::size_t CoilBytes = offsetof(TCoilRec, InsideTech) + sizeof(int32_t);

// Offset of the first byte in which two records differ, or -1.
long FirstDifference(const void* a, const void* b, std::size_t n)
{
    const auto* p = static_cast<const unsigned char*>(a);
    const auto* q = static_cast<const unsigned char*>(b);
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != q[i])
            return static_cast<long>(i);
    return -1;
}

TSnapshot Rate()
{
    ErrorCode = NoError;
    TSnapshot s{};
    s.Result = RateCoil();
    s.Fluid = FluidRec;
    s.Air = AirRec;
    s.Coil = CoilRec;
    s.Error = ErrorCode;
    s.Converged = RatingConverged;
    return s;
}

// The fields a rating takes from the window (the evaporator's inlet temperature
// excepted: the rating takes it as the saturation temperature, which it reports).
void ExpectInputsUnchanged(const TSnapshot& before, bool evaporator)
{
    const TFluidRec& f = FluidRec;
    const TAirRec& a = AirRec;
    const TCoilRec& c = CoilRec;
    if (!evaporator) {
        EXPECT_EQ(f.InletTemp, before.Fluid.InletTemp);
    }
    EXPECT_EQ(f.InletPressure, before.Fluid.InletPressure);
    EXPECT_EQ(f.InletQuality, before.Fluid.InletQuality);
    EXPECT_EQ(f.MassFlow, before.Fluid.MassFlow);
    EXPECT_EQ(f.FluidIndex, before.Fluid.FluidIndex);
    EXPECT_EQ(a.InletDryBulb, before.Air.InletDryBulb);
    EXPECT_EQ(a.InletWetBulb, before.Air.InletWetBulb);
    EXPECT_EQ(a.Altitude, before.Air.Altitude);
    EXPECT_EQ(a.VolumeFlowCfm, before.Air.VolumeFlowCfm);
    EXPECT_EQ(a.Tolerance, before.Air.Tolerance);
    EXPECT_EQ(a.DesignRun, before.Air.DesignRun);
    const double TCoilRec::*coilInputs[] = {
        &TCoilRec::TubeLength, &TCoilRec::TubeOD, &TCoilRec::LongPitch, &TCoilRec::TransPitch,
        &TCoilRec::WaveLength, &TCoilRec::WaveHeight, &TCoilRec::TubeThk, &TCoilRec::TubesInFace,
        &TCoilRec::Rows, &TCoilRec::FinType, &TCoilRec::Arrangement, &TCoilRec::FinThk,
        &TCoilRec::LouverHeight, &TCoilRec::LouverPitch, &TCoilRec::SlitNo, &TCoilRec::SlitHeight,
        &TCoilRec::SlitWidth, &TCoilRec::SlitLength, &TCoilRec::FaceTubesPerCircuit, &TCoilRec::FinsPerInch,
        &TCoilRec::LouverAngle, &TCoilRec::MicrofinNo, &TCoilRec::MicrofinHeight, &TCoilRec::MicrofinTwistAngle,
        &TCoilRec::MicrofinAngle, &TCoilRec::MicrofinTipWidth, &TCoilRec::InletHeaderDia,
        &TCoilRec::OutletHeaderDia};
    int i = 0;
    for (const double TCoilRec::*m : coilInputs) {
        EXPECT_EQ(c.*m, before.Coil.*m) << "coil input " << i;
        ++i;
    }
    EXPECT_EQ(c.FinMaterial, before.Coil.FinMaterial);
    EXPECT_EQ(c.TubeMaterial, before.Coil.TubeMaterial);
    EXPECT_EQ(c.InsideTech, before.Coil.InsideTech);
}

void Steam()
{
    samples::HotWater();
    FluidRec.FluidIndex = 3;
    FluidRec.InletPressure = 2e5; // about 120 degC
    FluidRec.InletTemp = 125;
    FluidRec.MassFlow = 0.03;
    FluidKind = 1;
}

struct TCoilKind {
    std::string Name;
    void (*Fill)();
    int FluidIndex; // 0: as the fill leaves it
    double Pressure; // Pa; 0: as the fill leaves it
    bool Evaporator;
};

} // namespace

// A single row once took the transverse pitch into CoilRec.LongPitch, after the
// half pitch had been taken from the entered value: the second rating of a 1-row
// chilled-water coil gave 15.67 degC leaving air instead of 15.01.
TEST(RepeatedRating, SameRecordsRatedTwiceGiveTheSameResultsBitForBit)
{
    const TCoilKind kinds[] = {
        {"chilled water", samples::ChilledWater, 0, 0, false},
        {"hot water", samples::HotWater, 0, 0, false},
        {"steam", Steam, 0, 0, false},
        {"R-22 evaporator", samples::R410aEvaporator, 4, 0.6e6, true},
        {"R-407c evaporator", samples::R410aEvaporator, 5, 0.55e6, true},
        {"R-134a evaporator", samples::R410aEvaporator, 6, 0.35e6, true},
        {"R-410a evaporator", samples::R410aEvaporator, 7, 1.0e6, true},
        {"R-22 condenser", samples::R22Condenser, 4, 1.9e6, false},
        {"R-407c condenser", samples::R22Condenser, 5, 1.9e6, false},
        {"R-134a condenser", samples::R22Condenser, 6, 1.3e6, false},
        {"R-410a condenser", samples::R22Condenser, 7, 2.9e6, false},
    };
    for (const TCoilKind& k : kinds) {
        for (int rows = 1; rows <= 8; ++rows) {
            SCOPED_TRACE(k.Name + ", " + std::to_string(rows) + " rows");
            k.Fill();
            if (k.FluidIndex != 0)
                FluidRec.FluidIndex = k.FluidIndex;
            if (k.Pressure != 0)
                FluidRec.InletPressure = k.Pressure;
            CoilRec.Rows = rows;
            const TSnapshot inputs{FluidRec, AirRec, CoilRec, ErrorCode, false, 0};

            const TSnapshot first = Rate();
            ASSERT_EQ(first.Result, 0);
            ASSERT_TRUE(CaseIsReal);
            ExpectInputsUnchanged(inputs, k.Evaporator);

            const TSnapshot second = Rate();
            EXPECT_EQ(second.Result, first.Result);
            EXPECT_EQ(second.Error, first.Error);
            EXPECT_EQ(second.Converged, first.Converged);
            EXPECT_EQ(FirstDifference(&second.Fluid, &first.Fluid, FluidBytes), -1) << "fluid record byte";
            EXPECT_EQ(FirstDifference(&second.Air, &first.Air, AirBytes), -1) << "air record byte";
            EXPECT_EQ(FirstDifference(&second.Coil, &first.Coil, CoilBytes), -1) << "coil record byte";
            ExpectInputsUnchanged(inputs, k.Evaporator);
        }
    }
}

// The first rating of a single-row coil, as the window has always shown it (the
// air side on the transverse pitch, the fin as deep as the entered pitch), on
// every rating: before, the second rating of these coils gave 20.95 and 36.91 degC.
TEST(RepeatedRating, SingleRowKeepsItsFirstResult)
{
    struct Case {
        const char* name;
        void (*fill)();
        double outletDryBulb, totalLoad, airDrop; // degC, W, Pa
    };
    const Case cases[] = {
        // The wet chain on the slope from the water to the wet surface. Before:
        // 21.491693085419868 degC, 6899.164691166251 W, 150.87527585057461 Pa.
        {"chilled water", samples::ChilledWater, 21.582100691794331, 6673.5727003960419, 150.9317053676543},
        {"hot water", samples::HotWater, 35.04054815173005, 20638.525018642242, 106.08134371054437},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fill();
        CoilRec.Rows = 1;
        for (int rating = 1; rating <= 2; ++rating) {
            ASSERT_EQ(RateCoil(), 0);
            EXPECT_EQ(CoilRec.LongPitch, 0.022) << "rating " << rating;
            EXPECT_DOUBLE_EQ(CoilRec.CoilDepth, 0.022) << "rating " << rating;
            EXPECT_NEAR(AirRec.OutletDryBulb, c.outletDryBulb, 1e-12 * c.outletDryBulb) << "rating " << rating;
            EXPECT_NEAR(AirRec.TotalLoad, c.totalLoad, 1e-12 * c.totalLoad) << "rating " << rating;
            EXPECT_NEAR(AirRec.PressureDrop, c.airDrop, 1e-12 * c.airDrop) << "rating " << rating;
        }
    }
}
