// A seeded random search over the project-file reader: random bytes of any
// length and mutations of valid files (bytes changed anywhere, the choice and
// length bytes, the unit selections and the numbers given any value, files cut
// short or lengthened). The reader never crashes or hangs; every file it
// accepts is given back byte for byte by the writer, every file it refuses
// leaves its output untouched; through the window a refused file gives message
// 601 and changes nothing, an accepted one becomes the project without a message.
#include "project_window.h"

#include <QTest>
#include <cstring>
#include <random>

using namespace project;

namespace {

const QString Error601 = "[Error 601] An error occurred while reading file from specified device.";

// Offsets worth aiming at: the length bytes of the texts, the choice, mode and
// criterion bytes, the unit selections.
const int Targets[] = {0,   101, 202, 303, 852, 853, 854, 855, 856, 857, 858, 859, 860, 861, 862, 863,
                       864, 865, 866, 867, 868, 913, 1169, 1170, 1171, 1174, 1178, 1183, 1184, 1186,
                       1187, 1192, 1200, 1204};

// The offsets of the numbers.
int NumberOffset(std::mt19937_64& random)
{
    for (;;) {
        const int offset = 404 + 8 * static_cast<int>(random() % 56);
        if (offset != 780)
            return offset;
    }
}

class TFuzzer {
public:
    explicit TFuzzer(uint64_t seed) : FRandom(seed)
    {
        TProjectFile rating = SampleFile();
        rating.Rec.ProjectMode = 0;
        TProjectFile heating = SampleFile();
        heating.Rec.AirSideProcess = 1;
        heating.Rec.TubeSideProcess = 2;
        heating.Rec.TWater = heating.Rec.TSteam = heating.Rec.TRefrigerant = 95;
        for (const TProjectFile& file : {SampleFile(), rating, heating})
            FValid.push_back(Bytes(EncodeProjectFile(file)));
    }

    // One input: random bytes or a mutation of a valid file.
    QByteArray Next()
    {
        const unsigned kind = static_cast<unsigned>(FRandom() % 8);
        if (kind == 0) {
            QByteArray bytes(static_cast<qsizetype>(FRandom() % 1400), '\0');
            for (char& c : bytes)
                c = static_cast<char>(FRandom());
            return bytes;
        }
        QByteArray bytes = FValid[FRandom() % FValid.size()];
        switch (kind) {
        case 1: // bytes changed anywhere
        case 2: {
            const int count = 1 + static_cast<int>(FRandom() % 8);
            for (int i = 0; i < count; ++i)
                bytes[static_cast<qsizetype>(FRandom() % 1205)] = static_cast<char>(FRandom());
            break;
        }
        case 3: // a length, choice, mode or unit byte given any value
        case 4:
            bytes[Targets[FRandom() % std::size(Targets)]] = static_cast<char>(FRandom() % 4 == 0 ? FRandom() : FRandom() % 12);
            break;
        case 5: { // a number given any 64 bits
            const int offset = NumberOffset(FRandom);
            const uint64_t bits = FRandom();
            for (int i = 0; i < 8; ++i)
                bytes[offset + i] = static_cast<char>(bits >> (8 * i));
            break;
        }
        case 6: // cut short
            bytes.truncate(static_cast<qsizetype>(FRandom() % 1205));
            break;
        default: // lengthened
            bytes.append(QByteArray(static_cast<qsizetype>(FRandom() % 300), static_cast<char>(FRandom())));
            break;
        }
        return bytes;
    }

private:
    std::mt19937_64 FRandom;
    std::vector<QByteArray> FValid;
};

bool Decode(const QByteArray& bytes, TProjectFile& file)
{
    return DecodeProjectFile(reinterpret_cast<const uint8_t*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size()), file);
}

} // namespace

class ProjectFileFuzz : public QObject {
    Q_OBJECT
    QStringList Messages;
    QString OpenPath;

private slots:
    void initTestCase()
    {
        SetMessageDlgHandler([this](const QString& text, TMsgDlgType, QMessageBox::StandardButtons) {
            Messages << text;
            return QMessageBox::No;
        });
        SetFileDialogHandler([this](const TFileDialogRequest&) { return OpenPath; });
    }

    void cleanupTestCase()
    {
        SetMessageDlgHandler({});
        SetFileDialogHandler({});
    }

    void decoder()
    {
        constexpr int Inputs = 1000000;
        TFuzzer fuzzer(0x20240517);
        TProjectFile untouched = SampleFile();
        untouched.Rec.Reserved864 = 0x42;
        const std::vector<uint8_t> untouchedBytes = EncodeProjectFile(untouched);
        int accepted = 0;
        for (int i = 0; i < Inputs; ++i) {
            const QByteArray bytes = fuzzer.Next();
            TProjectFile file = untouched;
            if (Decode(bytes, file)) {
                ++accepted;
                const std::vector<uint8_t> out = EncodeProjectFile(file);
                if (bytes.size() < 1205 || std::memcmp(out.data(), bytes.constData(), out.size()) != 0)
                    QFAIL(qPrintable(QString("input %1 (%2 bytes) accepted but not written back as read")
                                         .arg(i)
                                         .arg(bytes.size())));
            } else if (EncodeProjectFile(file) != untouchedBytes) {
                QFAIL(qPrintable(QString("input %1 refused but its output changed").arg(i)));
            }
        }
        qInfo("project file reader: %d inputs, %d accepted, %d refused", Inputs, accepted, Inputs - accepted);
        QVERIFY(accepted > Inputs / 10 && accepted < Inputs * 9 / 10);
    }

    // Through the window: refused files give 601 and leave the project; an
    // accepted file becomes the project, its unit selections in force.
    void window()
    {
        constexpr int Inputs = 400;
        TFuzzer fuzzer(0x5EED);
        TWindow w;
        w.NewProject(0);
        OpenPath = w.Path("fuzz.CDB");
        int refused = 0;
        for (int i = 0; i < Inputs; ++i) {
            const QByteArray bytes = fuzzer.Next();
            WriteBytes(OpenPath, bytes);
            TProjectFile file;
            const bool valid = Decode(bytes, file);
            const QByteArray before = ProjectInForce();
            Messages.clear();
            w.Form->FModified = 0;
            w.Form->OpenCmdClick();
            QCOMPARE(w.Form->FState, uint8_t(6));
            if (valid) {
                QVERIFY2(Messages.isEmpty(), qPrintable(QString("input %1: ").arg(i) + Messages.join('\n')));
                QCOMPARE(ProjectInForce(), bytes.left(1205));
                QCOMPARE(w.Form->FFileName, OpenPath);
            } else {
                ++refused;
                QCOMPARE(Messages, QStringList{Error601});
                QCOMPARE(ProjectInForce(), before);
            }
        }
        qInfo("project file through the window: %d inputs, %d refused", Inputs, refused);
    }
};

QTEST_MAIN(ProjectFileFuzz)
#include "projectfuzz_qtest.moc"
