/*
 * Checks the conversion between print tickets and the driver's settings in both directions, and
 * the validation of tickets. Cases on the Conversions fixture build a ticket from small XML
 * helpers, pass it through the provider and decode the resulting bytes into a Record to test its
 * fields. The provider keeps the settings of one conversion as the start of the next, so a case
 * calls Rebind to begin again from the printer's own settings, and leaves that out where the
 * carried settings are its subject. A written ticket holds a snapshot of the whole record beside
 * its keywords, and several cases remove, damage or contradict that snapshot to separate the two.
 * The remaining cases drive single keyword classes on TestSettings, without a provider.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "base/SystemServices.h"
#include "core/record/SerializedRecord.h"
#include "printticket/keywords/LayoutKeywords.h"
#include "printticket/keywords/MediaSizeKeywords.h"
#include "printticket/keywords/PageKeywords.h"
#include "support/DataFiles.h"
#include "support/ImportRedirect.h"
#include "support/TestContext.h"
#include "support/TestProvider.h"
#include "support/TestSettings.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using Record = WorkingSettingsRecord;

struct Conversions {
    TestProvider provider;
    // Declared after the provider because it is made from the provider's printer, and members are
    // initialised in the order of their declaration. It encodes and decodes records outside the
    // provider.
    std::unique_ptr<DriverContext> context = MakeTestContext(provider.printer(), kPlainRequest);

    // Starts with collation left to the ticket. With the option on, the ticket's collation is
    // ignored, and the collation cases below could not hold.
    Conversions() { LetFinishingCollate(false); }

    // Changes the option in this fixture's context, stores it on the printer and binds the
    // provider again, in that order, because the provider does not share this context.
    void LetFinishingCollate(bool on) {
        context->deviceOptions().flags().Assign(DeviceOptionFlag::FinishingCollates, on);
        REQUIRE(context->core().StoreDeviceOptions(context->deviceOptions()));
        provider.Rebind();
    }

    Record Load(const SettingsBuffer& settings) const {
        // Bytes that do not make a record have no value, so value() throws and the case fails here
        // rather than testing an empty record.
        return LoadSerializedRecord(context->core(), settings.bytes()).value();
    }

    /// The printer's defaults after `change`, as the driver hands them to an application.
    SettingsBuffer Settings(const std::function<void(Record&)>& change) const {
        SettingsBuffer settings = GetDefaultSettings(provider.printer());
        Record record = Load(settings);
        change(record);
        settings.bytes() = SerializeRecord(context->core(), record);
        // Merging can adjust what `change` wrote. A case that rests on a certain value therefore
        // checks it on the result first, as the punched-edge case does with its binding edge.
        return MergeSettings(provider.printer(), MergeSettings(provider.printer(), settings));
    }

    /// The snapshot that a ticket written from `settings` carries.
    std::wstring SnapshotOf(const SettingsBuffer& settings) const {
        const XmlDocument written = provider.ToTicket(settings);
        // Relies on the snapshot being the first child of the root, an order that the case on the
        // ticket's written form also checks.
        return Ticket(*written).root().children().front().value().text();
    }
};

constexpr std::wstring_view kLongEdgeOption = L"k:TwoSidedLongEdge";
constexpr std::wstring_view kShortEdgeOption = L"k:TwoSidedShortEdge";
const std::wstring kLongEdge = FeatureXml(L"k:DocumentDuplex", kLongEdgeOption);
// The two-sided option is part of it because a booklet asked for without one changes nothing, and
// one asked for with the one-sided option gives the normal layout.
const std::wstring kBooklet = kLongEdge + FeatureXml(L"k:DocumentBinding", L"k:Booklet");
const std::wstring kCollated = FeatureXml(L"k:DocumentCollate", L"k:Collated");

// A ticket given by its elements, and the condition that the record read from it must meet. The
// condition is a function so that a row can test whichever fields its keyword touches.
struct TicketCase {
    const char* name;
    std::wstring elements;
    std::function<bool(const Record&)> holds;
};

// Some rows fix more than the plain mapping. The custom width of 150099 micrometres becomes 1500
// tenths of a millimetre, so the remainder is dropped and not rounded up. The one-sided booklet
// ends in the normal layout, because a booklet needs two sides. The staple row asks for collation
// as well.
const TicketCase kTickets[] = {
    {"size", FeatureXml(L"k:PageMediaSize", L"k:ISOA5"),
     [](const Record& r) { return r.paperSize() == PaperCode::A5 && r.page.paper.form == PaperCode::A5; }},
    {"custom size",
     FeatureXml(L"k:PageMediaSize", L"k:CustomMediaSize") + ParameterXml(L"k:PageMediaSizeMediaSizeWidth", L"150099") +
         ParameterXml(L"k:PageMediaSizeMediaSizeHeight", L"222000"),
     [](const Record& r) { return r.paperSize() == PaperCode::Custom && r.paperExtent() == PaperExtent{1500, 2220}; }},
    {"landscape", FeatureXml(L"k:PageOrientation", L"k:Landscape"), [](const Record& r) { return r.isLandscape(); }},
    {"source", FeatureXml(L"k:PageInputBin", L"p:Cassette2"),
     [](const Record& r) { return r.defaultSource() == PaperSource::Drawer2; }},
    {"medium", FeatureXml(L"k:PageInputBin", L"p:None") + FeatureXml(L"k:PageMediaType", L"p:Recycled"),
     [](const Record& r) { return r.pdl.paper.jobMedia.media == MediaId::Recycled; }},
    {"black and white", FeatureXml(L"k:PageOutputColor", L"k:Monochrome"),
     [](const Record& r) { return r.dm.dmColor == DMCOLOR_MONOCHROME; }},
    {"colour", FeatureXml(L"k:PageOutputColor", L"k:Color"),
     [](const Record& r) { return r.graphics.colorMode == OutputColor::Color; }},
    {"detected colour",
     FeatureXml(L"k:PageOutputColor", L"k:Color") +
         FeatureXml(L"p:PageOutputColorAutoDetection", L"p:OutputColorAutoDetection"),
     [](const Record& r) { return r.graphics.flags.has(GraphicsFlag::AutoColor); }},
    {"resolution",
     L"<f:Feature name='k:PageResolution'><f:Option><f:ScoredProperty name='k:ResolutionX'><f:Value>1200</f:Value>"
     L"</f:ScoredProperty><f:ScoredProperty name='k:ResolutionY'><f:Value>1200</f:Value></f:ScoredProperty></f:Option>"
     L"</f:Feature>",
     [](const Record& r) { return r.dm.dmPrintQuality == 1200; }},
    {"six up", PagesPerSheetXml(6), [](const Record& r) { return r.layout.pagesPerSheet == PagesPerSheet::Six; }},
    {"copies", ParameterXml(L"k:JobCopiesAllDocuments", L"12"), [](const Record& r) { return r.dm.dmCopies == 12; }},
    {"one-sided", FeatureXml(L"k:DocumentDuplex", L"k:OneSided"),
     [](const Record& r) { return !r.isPublicTwoSided(); }},
    {"short edge", FeatureXml(L"k:DocumentDuplex", L"k:TwoSidedShortEdge"),
     [](const Record& r) {
         // Upright, the short edge that binds is the top one. The landscape row below expects
         // ShortBottom for the same option.
         return r.dm.dmDuplex == DMDUP_HORIZONTAL && r.layout.bindingEdge == BindingEdge::ShortTop;
     }},
    {"short edge in landscape",
     FeatureXml(L"k:PageOrientation", L"k:Landscape") + FeatureXml(L"k:DocumentDuplex", L"k:TwoSidedShortEdge"),
     [](const Record& r) {
         return r.dm.dmDuplex == DMDUP_HORIZONTAL && r.layout.bindingEdge == BindingEdge::ShortBottom;
     }},
    {"booklet", kBooklet, [](const Record& r) { return r.page.layout == PageLayout::Booklet; }},
    {"one-sided booklet",
     FeatureXml(L"k:DocumentDuplex", L"k:OneSided") + FeatureXml(L"k:DocumentBinding", L"k:Booklet"),
     [](const Record& r) { return r.page.layout == PageLayout::Normal; }},
    {"saddle stitch", kBooklet + FeatureXml(L"k:DocumentStaple", L"k:SaddleStitch"),
     [](const Record& r) { return r.layout.booklet.flags.has(BookletFlag::SaddleStitch); }},
    {"collated", kCollated, [](const Record& r) { return r.dm.dmCollate == DMCOLLATE_TRUE; }},
    {"uncollated", FeatureXml(L"k:DocumentCollate", L"k:Uncollated"),
     [](const Record& r) { return r.dm.dmCollate == DMCOLLATE_FALSE; }},
    {"staple", kCollated + FeatureXml(L"k:DocumentStaple", L"k:StapleDualLeft"),
     [](const Record& r) {
         // Both fields are needed: the flag says that the job is stapled, and the position alone
         // would not show that.
         return r.finishing.flags.has(FinishingFlag::Staple) &&
                r.finishing.staplePosition == StaplePosition::LeftDouble;
     }},
    {"punch", FeatureXml(L"k:DocumentHolePunch", L"k:LeftEdge"),
     [](const Record& r) { return r.finishing.flags.has(FinishingFlag::Punch); }},
};

TEST_CASE_FIXTURE(Conversions, "a hand-written ticket gives its settings, which then travel unchanged") {
    for (const TicketCase& ticket : kTickets) {
        INFO(std::string(ticket.name));
        // Each row must start from the printer's settings, or the landscape of one row would still
        // hold in the next.
        provider.Rebind();
        const SettingsBuffer settings = provider.ToSettings(MakeTicket(ticket.elements));
        CHECK(ticket.holds(Load(settings)));

        const XmlDocument written = provider.ToTicket(settings);
        // Without this the provider would still hold the settings being compared, and equal bytes
        // would not show that they came out of the ticket.
        provider.Rebind();
        // Compares the whole record byte for byte, so fields without a keyword are covered too;
        // these travel in the snapshot.
        CHECK(provider.ToSettings(written).bytes() == settings.bytes());

        // Its keywords alone say the same.
        const Ticket keywords(*written);
        // With the snapshot gone, the second reading has nothing but the keywords to go by. This
        // takes it out of `written` itself, the document that is converted below.
        keywords.root().RemoveChild(keywords.Find(L"PageDevmodeSnapshot"));
        provider.Rebind();
        CHECK(ticket.holds(Load(provider.ToSettings(written))));
    }
}

TEST_CASE_FIXTURE(Conversions, "a ticket is written in the Print Schema's own form") {
    // Sets the fields behind the expected keywords explicitly, so the text below does not depend
    // on the defaults of the test printer.
    const SettingsBuffer settings = Settings([](Record& r) {
        r.setPaperSize(PaperCode::A4);
        r.setPaperExtent({2100, 2970});
        r.dm.dmOrientation = DMORIENT_PORTRAIT;
        r.setDefaultSource(PaperSource::Drawer1);
        r.pdl.paper.jobMedia = {BrandId::BuiltIn, MediaId::Plain};
        r.graphics.colorMode = OutputColor::Color;
        r.dm.dmPrintQuality = 600;
        r.dm.dmDuplex = DMDUP_SIMPLEX;
        r.page.flags.Assign(PageFlag::TwoSided, false);
        r.dm.dmCopies = 3;
        r.dm.dmCollate = DMCOLLATE_FALSE;
    });
    const XmlDocument written = provider.ToTicket(settings);
    const Ticket ticket(*written);

    // The prefixes that the ticket lacked are declared, in the order of the driver's namespaces.
    const auto declarations = ticket.root().attributes();
    // The count must be exactly 1: zero means that the prefix used in the type attributes is
    // undeclared, and two would mean that it was declared twice.
    CHECK(std::ranges::count(declarations, std::pair<std::wstring, std::wstring>(
                                               L"xmlns:ns0000", L"http://www.w3.org/2001/XMLSchema")) == 1);
    CHECK(std::ranges::count(declarations, std::pair<std::wstring, std::wstring>(
                                               L"xmlns:ns0001", L"http://www.w3.org/2001/XMLSchema-instance")) == 1);

    // The snapshot comes first, as one line of base 64, which is checked elsewhere.
    const auto top = ticket.root().children();
    REQUIRE(!top.empty());
    const std::wstring snapshot = top.front().value().text();
    CHECK(snapshot.find_first_of(L"\r\n") == std::wstring::npos);
    std::wstring outline;
    for (const XmlElement& element : top) outline += Outline(element);
    // The snapshot is replaced by three dots, so the comparison covers the rest of the ticket to
    // the letter without holding a copy of the encoded record.
    outline.replace(outline.find(snapshot), snapshot.size(), L"...");

    // A number that is newly written carries its XML type, under the two prefixes whose
    // declarations are checked above.
    const auto value = [](int number) {
        return L"<Value ns0001:type=\"ns0000:integer\">" + std::to_wstring(number) + L"</Value>";
    };
    const auto scored = [&](std::wstring_view name, int number) {
        return L"<ScoredProperty name=\"k:" + std::wstring(name) + L"\">" + value(number) + L"</ScoredProperty>";
    };
    const auto feature = [](std::wstring_view name, std::wstring_view option) {
        return L"<Feature name=\"" + std::wstring(name) + L"\"><Option name=\"" + std::wstring(option) +
               L"\"></Option></Feature>";
    };
    // One string for the whole ticket fixes the order of the elements as well as their content.
    // The extents 2100 and 2970 appear as 210000 and 297000, in micrometres, and a feature that is
    // off is still written, with the option None.
    const std::wstring expected =
        L"<ParameterInit name=\"p:PageDevmodeSnapshot\"><Value ns0001:type=\"ns0000:string\">...</Value>"
        L"</ParameterInit>"
        L"<Feature name=\"k:PageMediaSize\"><Option name=\"k:ISOA4\">" +
        scored(L"MediaSizeWidth", 210000) + scored(L"MediaSizeHeight", 297000) + L"</Option></Feature>" +
        feature(L"k:PageOrientation", L"k:Portrait") + feature(L"k:PageInputBin", L"p:Cassette1") +
        feature(L"k:PageMediaType", L"k:Plain") + feature(L"k:PageOutputColor", L"k:Color") +
        feature(L"p:PageOutputColorAutoDetection", L"p:None") +
        L"<Feature name=\"k:PageResolution\"><Option name=\"p:DPI600\">" + scored(L"ResolutionX", 600) +
        scored(L"ResolutionY", 600) + L"</Option></Feature>" + L"<Feature name=\"k:DocumentNUp\"><Option>" +
        scored(L"PagesPerSheet", 1) + L"</Option></Feature>" + feature(L"k:DocumentDuplex", L"k:OneSided") +
        feature(L"k:DocumentBinding", L"k:None") + L"<ParameterInit name=\"k:JobCopiesAllDocuments\">" + value(3) +
        L"</ParameterInit>" + feature(L"k:DocumentCollate", L"k:Uncollated") + feature(L"k:DocumentStaple", L"k:None") +
        feature(L"p:DocumentStaplelessStitch", L"p:None") + feature(L"k:DocumentHolePunch", L"k:None") +
        feature(L"p:DocumentHolePunchType", L"p:None");
    CHECK(outline == expected);
}

/// Gives the driver the path of another calling program.
struct HostProgram {
    // Static because the replacement must have the plain signature of GetModuleFileNameW, which
    // leaves no way to pass an object.
    static inline std::wstring path;

    static DWORD WINAPI ModuleFileName(HMODULE module, LPWSTR buffer, DWORD size) {
        // Found once by its exported name and kept, so that requests about other modules can still
        // be answered by the system.
        static const auto real = reinterpret_cast<decltype(&GetModuleFileNameW)>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetModuleFileNameW")));
        // A null module asks for the path of the running program. That is the one question
        // answered from `path`; a real module handle gets its real path.
        if (module != nullptr) return real(module, buffer, size);
        // A size of 0 is turned away first: size - 1 would wrap round to a huge number, and the
        // terminator would be written into a buffer without room.
        if (size == 0) return 0;
        // One character is kept back for the terminator, so a size of 5 takes at most 4 characters
        // of the path.
        const size_t length = std::min<size_t>(path.size(), size - 1);
        path.copy(buffer, length);
        buffer[length] = L'\0';
        return static_cast<DWORD>(length);
    }

    ImportRedirect redirect{GetModuleHandleW(L"Qtrx90ui.dll"), "GetModuleFileNameW", ModuleFileName};
};

TEST_CASE_FIXTURE(Conversions, "the slide program's pages are turned to landscape before anything is converted") {
    const HostProgram host;
    struct Case {
        const wchar_t* program;
        bool landscape;
    };
    // The file name alone decides, whatever its letter case. "PowerPnt2.exe" merely starts like
    // the name, and in the last row the name belongs to a folder, so neither turns the page.
    for (const Case c : {Case{L"C:\\Office\\POWERPNT.EXE", true}, Case{L"D:\\PowerPnt.exe", true},
                         Case{L"C:\\Office\\PowerPnt2.exe", false}, Case{L"C:\\PowerPnt.exe\\Notepad.exe", false}}) {
        CAPTURE(WideToAnsi(c.program));
        // The path is set before Rebind, so it is in place whether the program is looked at while
        // binding or while converting.
        HostProgram::path = c.program;
        provider.Rebind();
        // The printer's own settings are portrait; without a ticket the capabilities speak of them.
        const XmlDocument document = provider.GetCapabilities();
        const XmlElement size = Capabilities(*document).Find(L"PageImageableSize");
        const auto width = size.property(L"ImageableSizeWidth").value().integer();
        const auto height = size.property(L"ImageableSizeHeight").value().integer();
        // Both numbers must be there before they are dereferenced in the comparison below.
        REQUIRE((width && height));
        CHECK((*width > *height) == c.landscape);
    }
}

TEST_CASE_FIXTURE(Conversions, "a record forced to colour is written as colour") {
    const auto withColor = [&](bool forced) {
        // The record is encoded directly and not passed through Settings, because merging could
        // settle the conflict between monochrome and the flag before the writer sees it.
        SettingsBuffer settings = GetDefaultSettings(provider.printer());
        Record record = Load(settings);
        record.graphics.colorMode = OutputColor::Monochrome;
        record.graphics.flags.Assign(GraphicsFlag::MonoHighGradation, forced);
        settings.bytes() = SerializeRecord(context->core(), record);
        return settings;
    };
    const SettingsBuffer forced = withColor(true);
    REQUIRE(Load(forced).graphics.flags.has(GraphicsFlag::MonoHighGradation));
    // The stored mode is monochrome in both records. Just the flag differs, so the option Color
    // here must come from the flag.
    CHECK(Ticket(*provider.ToTicket(forced)).GetTicketOption(L"PageOutputColor") == L"Color");
    CHECK(Ticket(*provider.ToTicket(withColor(false))).GetTicketOption(L"PageOutputColor") == L"Monochrome");
}

TEST_CASE_FIXTURE(Conversions, "a number of pages per sheet that is not a number changes nothing") {
    // Leaves four pages per sheet in the provider. There is no Rebind before the second ticket, so
    // a value of Four afterwards shows that "four" was passed over and the earlier number kept.
    provider.ToSettings(MakeTicket(PagesPerSheetXml(4)));
    const XmlDocument ticket = MakeTicket(
        L"<f:Feature name='k:DocumentNUp'><f:Option><f:ScoredProperty name='k:PagesPerSheet'><f:Value>"
        L"four</f:Value></f:ScoredProperty></f:Option></f:Feature>");
    CHECK(Load(provider.ToSettings(ticket)).layout.pagesPerSheet == PagesPerSheet::Four);
}

TEST_CASE_FIXTURE(Conversions, "a staple off the bound edge moves the binding") {
    // One-sided on purpose: here the binding can follow the staples to the top. With two sides
    // along the long edge the same option is given up, as a later case shows.
    const std::wstring ticket = FeatureXml(L"k:DocumentDuplex", L"k:OneSided") + kCollated +
                                FeatureXml(L"k:DocumentStaple", L"k:StapleDualTop");
    const Record record = Load(provider.ToSettings(MakeTicket(ticket)));
    CHECK(record.layout.bindingEdge == BindingEdge::ShortTop);
    CHECK(record.finishing.staplePosition == StaplePosition::TopDouble);
}

TEST_CASE_FIXTURE(Conversions, "settings that have no keyword travel in the snapshot") {
    // The first entry changes nothing and shows that the defaults themselves make the round trip.
    // The others set things that the expected keywords of a ticket have no place for.
    const std::function<void(Record&)> changes[] = {
        [](Record&) {},
        [](Record& r) { r.layout.annotations.edging = Edging::Corners; },
        [](Record& r) { r.page.layout = PageLayout::Poster; },
        [](Record& r) { r.finishing.flags.Assign(FinishingFlag::Rotate, true); },
        [](Record& r) { r.layout.bindingEdge = BindingEdge::LongRight; },
    };
    for (const auto& change : changes) {
        CAPTURE(&change - changes);
        const SettingsBuffer settings = Settings(change);
        const XmlDocument ticket = provider.ToTicket(settings);
        // Drops the carried settings, so equal bytes can come from the ticket alone.
        provider.Rebind();
        CHECK(provider.ToSettings(ticket).bytes() == settings.bytes());
    }
}

TEST_CASE_FIXTURE(Conversions, "the snapshot is the first parameter of its name anywhere in the ticket") {
    const SettingsBuffer corners = Settings([](Record& r) { r.layout.annotations.edging = Edging::Corners; });
    const SettingsBuffer poster = Settings([](Record& r) { r.page.layout = PageLayout::Poster; });
    // This is the snapshot that must win in the four rows below. The other one, of the poster, is
    // a decoy: if it were read, the bytes would differ from those of `corners`.
    const std::wstring first = SnapshotOf(corners);
    const std::wstring second = SnapshotOf(poster);
    // The rows place the right snapshot behind a feature of the same name, inside elements of an
    // extension, before a second snapshot, and behind a parameter that has no value. The search
    // must thus go by the kind of element, reach any depth, stop at the first match and pass over
    // an empty one.
    const struct {
        const char* name;
        std::wstring elements;
    } cases[] = {
        {"behind another element of that name", L"<f:Feature name='p:PageDevmodeSnapshot'><f:Value>" + second +
                                                    L"</f:Value></f:Feature>" +
                                                    ParameterXml(L"q:PageDevmodeSnapshot", first)},
        {"nested", L"<p:Extra><f:Property name='p:Inside'>" + ParameterXml(L"p:PageDevmodeSnapshot", first) +
                       L"</f:Property></p:Extra>"},
        {"twice", ParameterXml(L"p:PageDevmodeSnapshot", first) + ParameterXml(L"p:PageDevmodeSnapshot", second)},
        {"after one without a value",
         L"<f:ParameterInit name='p:PageDevmodeSnapshot'/>" + ParameterXml(L"p:PageDevmodeSnapshot", first)},
    };
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        provider.Rebind();
        CHECK(provider.ToSettings(MakeTicket(c.elements)).bytes() == corners.bytes());
    }

    // A name without a prefix is not the parameter's.
    provider.Rebind();
    // The bytes that an empty ticket gives, as the measure of "nothing changed" for the snapshots
    // that must be refused.
    const Bytes untouched = provider.ToSettings(MakeTicket()).bytes();
    provider.Rebind();
    CHECK(provider.ToSettings(MakeTicket(ParameterXml(L"PageDevmodeSnapshot", first))).bytes() == untouched);

    // Nor is a snapshot that is damaged, or that holds what no page writes.
    Record spoilt = Load(corners);
    // A value that makes the record decodable but not acceptable, to test a different refusal from
    // that of damaged text.
    spoilt.graphics.resolution = 601;
    // The first text has a character outside base 64 and fails in decoding. The second decodes and
    // fails on its content. Neither may change a part of the settings, so the whole record is
    // compared.
    for (const std::wstring& text : {first + L"*", EncodeBase64(SerializeRecord(context->core(), spoilt))}) {
        provider.Rebind();
        CHECK(provider.ToSettings(MakeTicket(ParameterXml(L"p:PageDevmodeSnapshot", text))).bytes() == untouched);
    }
}

TEST_CASE_FIXTURE(Conversions, "a ticket's keywords change the settings of its snapshot") {
    const SettingsBuffer shortEdge = Settings([](Record& r) {
        r.dm.dmOrientation = DMORIENT_PORTRAIT;
        r.dm.dmDuplex = DMDUP_HORIZONTAL;
        r.page.flags.Assign(PageFlag::TwoSided, true);
        r.layout.bindingEdge = BindingEdge::ShortTop;
        r.dm.dmCopies = 3;
    });
    // The short edge and the three copies must have survived the merge, because the rows below
    // tell a kept value from a changed one by them.
    REQUIRE(Load(shortEdge).layout.bindingEdge == BindingEdge::ShortTop);
    REQUIRE(Load(shortEdge).dm.dmCopies == 3);
    // Goes in front of the elements of each row below, so each ticket holds a full record and one
    // or two keywords that may contradict it.
    const std::wstring snapshot = ParameterXml(L"p:PageDevmodeSnapshot", SnapshotOf(shortEdge));

    // A keyword that can be used overrides the snapshot, and one that cannot leaves the snapshot's
    // value: 0 and 70000 copies both keep the 3. In the last row a feature shares the parameter's
    // name and stands before it; it is passed over, and the parameter's 5 is taken.
    const TicketCase cases[] = {
        {"long edge", FeatureXml(L"k:DocumentDuplex", L"k:TwoSidedLongEdge"),
         [](const Record& r) {
             return r.dm.dmDuplex == DMDUP_VERTICAL && r.layout.bindingEdge == BindingEdge::LongLeft;
         }},
        {"short edge again", FeatureXml(L"k:DocumentDuplex", L"k:TwoSidedShortEdge"),
         [](const Record& r) { return r.layout.bindingEdge == BindingEdge::ShortTop; }},
        {"one copy", ParameterXml(L"k:JobCopiesAllDocuments", L"1"),
         [](const Record& r) { return r.dm.dmCopies == 1; }},
        {"no copies", ParameterXml(L"k:JobCopiesAllDocuments", L"0"),
         [](const Record& r) { return r.dm.dmCopies == 3; }},
        {"too many copies", ParameterXml(L"k:JobCopiesAllDocuments", L"70000"),
         [](const Record& r) { return r.dm.dmCopies == 3; }},
        {"copies behind a feature of that name",
         FeatureXml(L"k:JobCopiesAllDocuments", L"k:Two") + ParameterXml(L"k:JobCopiesAllDocuments", L"5"),
         [](const Record& r) { return r.dm.dmCopies == 5; }},
    };
    for (const TicketCase& ticket : cases) {
        INFO(std::string(ticket.name));
        provider.Rebind();
        CHECK(ticket.holds(Load(provider.ToSettings(MakeTicket(snapshot + ticket.elements)))));
    }

    // Two sides end a booklet unless the ticket asks for one too.
    const SettingsBuffer booklet = Settings([](Record& r) {
        r.page.layout = PageLayout::Booklet;
        r.dm.dmDuplex = DMDUP_VERTICAL;
        r.page.flags.Assign(PageFlag::TwoSided, true);
    });
    REQUIRE(Load(booklet).page.layout == PageLayout::Booklet);
    const std::wstring bookletSnapshot = ParameterXml(L"p:PageDevmodeSnapshot", SnapshotOf(booklet));
    provider.Rebind();
    // Two sides on the long edge without a binding option end the booklet of the snapshot. The
    // next check adds the booklet option to the same ticket, and the layout stays.
    CHECK(Load(provider.ToSettings(MakeTicket(bookletSnapshot + kLongEdge))).page.layout == PageLayout::Normal);
    provider.Rebind();
    CHECK(Load(provider.ToSettings(MakeTicket(bookletSnapshot + kBooklet))).page.layout == PageLayout::Booklet);
}

TEST_CASE_FIXTURE(Conversions, "a feature's option is that of its first Feature element, wherever that is") {
    // The printer's own settings must not be short-edge already, or the checks below would pass
    // with the tickets ignored.
    REQUIRE(provider.ToSettings(MakeTicket())->dmDuplex != DMDUP_HORIZONTAL);
    const std::wstring shortEdge = FeatureXml(L"k:DocumentDuplex", L"k:TwoSidedShortEdge");
    // In both tickets an element that is not a Feature bears the name first. The first is a
    // parameter beside the feature, the second an extension element around it, so the search must
    // test the element's kind and go below the top level.
    const std::wstring tickets[] = {
        L"<f:ParameterInit name='k:DocumentDuplex'><f:Value>1</f:Value></f:ParameterInit>" + shortEdge,
        L"<p:Extra name='k:DocumentDuplex'>" + shortEdge + L"</p:Extra>",
    };
    for (const std::wstring& elements : tickets) {
        CAPTURE(elements);
        provider.Rebind();
        CHECK(provider.ToSettings(MakeTicket(elements))->dmDuplex == DMDUP_HORIZONTAL);
    }
}

TEST_CASE("the size, the pages per sheet and the resolution written into a ticket that has them replace its values") {
    const ComApartment apartment;
    const TestSettings test;
    KeywordSet owner{test.context(), test.manager()};
    PCPskPageMediaSize size(owner);
    // Differs from the ISOA4 that the ticket names, so the option's name must change along with
    // its measures.
    test.settings().setPaperSize(PaperCode::A5);

    // The values 1 and 2 are no real measures, so one that was left in place would show at once in
    // the outlines below.
    const XmlDocument document = MakeTicket(
        L"<f:Feature name='k:PageMediaSize'><f:Option name='k:ISOA4'><f:ScoredProperty name='k:MediaSizeWidth'>"
        L"<f:Value>1</f:Value></f:ScoredProperty><f:ScoredProperty name='k:MediaSizeHeight'><f:Value>2</f:Value>"
        L"</f:ScoredProperty></f:Option></f:Feature>" +
        PagesPerSheetXml(6) +
        L"<f:Feature name='k:PageResolution'><f:Option><f:ScoredProperty name='k:ResolutionX'><f:Value>1</f:Value>"
        L"</f:ScoredProperty><f:ScoredProperty name='k:ResolutionY'><f:Value>2</f:Value></f:ScoredProperty></f:Option>"
        L"</f:Feature>");
    Ticket ticket(*document);
    // Done before the first write, because names are written with prefixes that the ticket must
    // have declared.
    ticket.DeclareNamespaces();
    size.WriteToTicket(ticket);
    PCLPskDocumentNUp(owner).WriteToTicket(ticket);
    // Set just before the resolution is written, as WriteToTicket takes the number from the
    // settings at that moment.
    test.settings().dm.dmPrintQuality = 600;
    PCPskPageResolution(owner).WriteToTicket(ticket);
    // Still three elements, so the features were rewritten in place and not added a second time.
    REQUIRE(ticket.root().children().size() == 3);
    // The old values had no type attribute and have none now, which shows that their text was
    // replaced inside the existing elements. A5 is 1480 by 2100 tenths of a millimetre, written as
    // 148000 and 210000.
    CHECK(Outline(ticket.root().children().front()) ==
          L"<Feature name=\"k:PageMediaSize\"><Option name=\"k:ISOA5\"><ScoredProperty name=\"k:MediaSizeWidth\">"
          L"<Value>148000</Value></ScoredProperty><ScoredProperty name=\"k:MediaSizeHeight\"><Value>210000</Value>"
          L"</ScoredProperty></Option></Feature>");
    CHECK(Outline(ticket.root().children()[1]) ==
          L"<Feature name=\"k:DocumentNUp\"><Option><ScoredProperty name=\"k:PagesPerSheet\"><Value>1</Value>"
          L"</ScoredProperty></Option></Feature>");
    CHECK(Outline(ticket.root().children()[2]) ==
          L"<Feature name=\"k:PageResolution\"><Option name=\"p:DPI600\"><ScoredProperty name=\"k:ResolutionX\">"
          L"<Value>600</Value></ScoredProperty><ScoredProperty name=\"k:ResolutionY\"><Value>600</Value>"
          L"</ScoredProperty></Option></Feature>");
}

/// A resolution feature whose option has the scored properties given.
std::wstring ResolutionXml(std::wstring_view option, std::wstring_view properties) {
    // The first argument is attribute text and not a name: it must be empty or begin with a blank,
    // as in " name='p:DPI300'", because it follows the tag directly.
    return L"<f:Feature name='k:PageResolution'><f:Option" + std::wstring(option) + L">" + std::wstring(properties) +
           L"</f:Option></f:Feature>";
}

std::wstring ResolutionPropertyXml(std::wstring_view name, std::wstring_view value) {
    return L"<f:ScoredProperty name='k:" + std::wstring(name) + L"'><f:Value>" + std::wstring(value) +
           L"</f:Value></f:ScoredProperty>";
}

TEST_CASE(
    "a ticket's horizontal resolution is kept in 16 bits as it comes, and only with a vertical number beside it") {
    const ComApartment apartment;
    const TestSettings test;
    KeywordSet owner{test.context(), test.manager()};
    struct Case {
        const wchar_t* x;
        const wchar_t* y;
        short kept;
    };
    // Covers the limits of the horizontal number. A negative one is kept as it is. A null pointer
    // means that the property is missing, and then, as with text that is no number, the 300 set
    // beforehand remains, whichever of the two is at fault.
    const Case cases[] = {
        {L"1200", L"600", 1200}, {L"70000", L"600", 4464},  // 70000 less 65536
        {L"-300", L"600", -300}, {L"1200", nullptr, 300},  {nullptr, L"600", 300},
        {L"600", L"abc", 300},   {L"abc", L"600", 300},
    };
    for (const Case& c : cases) {
        CAPTURE(c.x ? c.x : L"-");
        // The two starting values differ from each other and from the numbers in the rows, so it
        // can be seen which field was written.
        test.settings().dm.dmPrintQuality = 300;
        test.settings().dm.dmYResolution = 150;
        std::wstring properties;
        if (c.x) properties += ResolutionPropertyXml(L"ResolutionX", c.x);
        if (c.y) properties += ResolutionPropertyXml(L"ResolutionY", c.y);
        PCPskPageResolution(owner).ReadFromTicket(Ticket(*MakeTicket(ResolutionXml({}, properties))));
        CHECK(test.settings().dm.dmPrintQuality == c.kept);
        // The vertical number has to be present and numeric for the horizontal one to count, but
        // it is not stored: 600 in the ticket leaves the 150.
        CHECK(test.settings().dm.dmYResolution == 150);
    }
}

TEST_CASE("a resolution is written only into the numbers that the ticket's own resolution has, and then not named") {
    const ComApartment apartment;
    const TestSettings test;
    KeywordSet owner{test.context(), test.manager()};
    // Both rows write this number, which appears in neither of the tickets beforehand.
    test.settings().dm.dmPrintQuality = 600;
    struct Case {
        std::wstring properties;
        std::wstring written;
    };
    const std::wstring x = ResolutionPropertyXml(L"ResolutionX", L"1");
    const std::wstring y = ResolutionPropertyXml(L"ResolutionY", L"2");
    // With the horizontal number alone, 600 goes into it and no vertical one is added. With the
    // vertical number alone, even that stays at 2. The option keeps the name p:DPI300 in both
    // rows, though the settings say 600.
    const Case cases[] = {
        {x, L"<ScoredProperty name=\"k:ResolutionX\"><Value>600</Value></ScoredProperty>"},
        {y, L"<ScoredProperty name=\"k:ResolutionY\"><Value>2</Value></ScoredProperty>"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.properties);
        const XmlDocument document = MakeTicket(ResolutionXml(L" name='p:DPI300'", c.properties));
        Ticket ticket(*document);
        ticket.DeclareNamespaces();
        PCPskPageResolution(owner).WriteToTicket(ticket);
        REQUIRE(ticket.root().children().size() == 1);
        CHECK(Outline(ticket.root().children().front()) ==
              L"<Feature name=\"k:PageResolution\"><Option name=\"p:DPI300\">" + c.written + L"</Option></Feature>");
    }
}

TEST_CASE("a ticket's page size reaches the settings through their command, and the record keeps its measures") {
    const ComApartment apartment;
    const TestSettings test;
    KeywordSet owner{test.context(), test.manager()};
    PCPskPageMediaSize size(owner);
    // The value as the settings manager gives it, not the record's field. If reading wrote to the
    // record directly, this value could stay behind, which the first check below rules out.
    const std::string before = test.value(SettingId::PageSize);
    size.ReadFromTicket(Ticket(*MakeTicket(FeatureXml(L"k:PageMediaSize", L"k:ISOA3"))));
    CHECK(test.value(SettingId::PageSize) != before);
    CHECK(test.settings().paperSize() == PaperCode::A3);
    // The extent has to follow the code: A3 is 297 by 420 millimetres, kept in tenths.
    CHECK(test.settings().paperExtent() == PaperExtent{2970, 4200});
}

TEST_CASE("two sides move the binding to the edge that the sheet turns on, and only off the other edge") {
    // The keyword itself moves the binding, before any rule of the settings sees the record. The devices of the home
    // market bind on every edge; the others at the left and the top of the page as it is read.
    const test::ScratchFile everyEdge(L"Class5003.xpd",
                                      test::MakeDriverDataVariant("General { ProductClass value=5003 }"));
    // The target depends on the side the binding is on already. From a long edge, the short-edge
    // option goes to the top in portrait and to the bottom in landscape. A binding that is on a
    // short edge stays there, even at the bottom in portrait. The long-edge option likewise keeps
    // LongRight but brings a short edge to LongLeft.
    const struct {
        bool everyEdge;
        BindingEdge from;
        short orientation;
        std::wstring_view option;
        BindingEdge to;
    } cases[] = {
        {false, BindingEdge::ShortTop, DMORIENT_PORTRAIT, kLongEdgeOption, BindingEdge::LongLeft},
        {false, BindingEdge::ShortBottom, DMORIENT_LANDSCAPE, kLongEdgeOption, BindingEdge::LongLeft},
        {false, BindingEdge::LongLeft, DMORIENT_PORTRAIT, kShortEdgeOption, BindingEdge::ShortTop},
        {false, BindingEdge::LongLeft, DMORIENT_LANDSCAPE, kShortEdgeOption, BindingEdge::ShortBottom},
        {false, BindingEdge::ShortTop, DMORIENT_PORTRAIT, kShortEdgeOption, BindingEdge::ShortTop},
        {true, BindingEdge::LongRight, DMORIENT_PORTRAIT, kShortEdgeOption, BindingEdge::ShortTop},
        {true, BindingEdge::LongRight, DMORIENT_LANDSCAPE, kShortEdgeOption, BindingEdge::ShortBottom},
        {true, BindingEdge::ShortBottom, DMORIENT_PORTRAIT, kShortEdgeOption, BindingEdge::ShortBottom},
        {true, BindingEdge::ShortTop, DMORIENT_LANDSCAPE, kShortEdgeOption, BindingEdge::ShortTop},
        {true, BindingEdge::LongRight, DMORIENT_PORTRAIT, kLongEdgeOption, BindingEdge::LongRight},
        {true, BindingEdge::ShortBottom, DMORIENT_PORTRAIT, kLongEdgeOption, BindingEdge::LongLeft},
    };
    const ComApartment apartment;
    for (const auto& c : cases) {
        CAPTURE(c.everyEdge);
        CAPTURE(std::to_underlying(c.from));
        CAPTURE(c.orientation);
        CAPTURE(c.option);
        // The changed driver data are given just for the rows about devices that bind on every
        // edge; the others use the usual data.
        const TestSettings test(DeviceModel::Colour, Audience::Dialogs,
                                c.everyEdge ? std::vector{everyEdge.path()} : std::vector<std::wstring>{});
        test.settings().dm.dmOrientation = c.orientation;
        // Starts one-sided in both places that record it, so the two-sided results below must be
        // the work of the keyword.
        test.settings().dm.dmDuplex = DMDUP_SIMPLEX;
        test.settings().page.flags.Assign(PageFlag::TwoSided, false);
        test.settings().layout.bindingEdge = c.from;
        // The fields were written directly, so the settings are loaded again before the keyword
        // reads them. The two checks that follow make sure that the device and the starting edge
        // came through as the row wants them.
        test.Reload();
        REQUIRE(test.context().has(FeatureId::AllBindingEdges) == c.everyEdge);
        REQUIRE(test.settings().layout.bindingEdge == c.from);
        KeywordSet owner{test.context(), test.manager()};
        PCLPskDocumentDuplex(owner).ReadFromTicket(Ticket(*MakeTicket(FeatureXml(L"k:DocumentDuplex", c.option))));
        // The long edge is DMDUP_VERTICAL and the short edge DMDUP_HORIZONTAL, whatever the
        // orientation.
        CHECK(test.settings().dm.dmDuplex == (c.option == kLongEdgeOption ? DMDUP_VERTICAL : DMDUP_HORIZONTAL));
        CHECK(test.settings().page.flags.has(PageFlag::TwoSided));
        CHECK(test.settings().layout.bindingEdge == c.to);
    }
}

TEST_CASE_FIXTURE(Conversions, "no staple with a stitch at a corner crimps the sheets there") {
    // The device has to be able to crimp before the ticket may ask for it, so this is stored and
    // bound first.
    StoreDeviceRecord(provider.printer(), [](DeviceRecord& device) { device.finishing.Set(Finishing::EcoStaple); });
    provider.Rebind();
    // Staples and the stitch without staples are two features. The None of the first must not
    // switch off what the second asks for.
    const XmlDocument ticket = MakeTicket(FeatureXml(L"k:DocumentStaple", L"k:None") +
                                          FeatureXml(L"p:DocumentStaplelessStitch", L"p:StapleTopLeft"));
    const XmlDocument written = provider.ToTicket(provider.ToSettings(ticket));
    CHECK(Ticket(*written).GetTicketOption(L"DocumentStaplelessStitch") == L"StapleTopLeft");
    // Both features are read back, since a crimp that was also reported as a staple would satisfy
    // the check before this one.
    CHECK(Ticket(*written).GetTicketOption(L"DocumentStaple") == L"None");
}

TEST_CASE_FIXTURE(Conversions, "a staple position that cannot be had leaves the ticket's collation to be applied") {
    // Two-sided along the long edge, staples at the top bind nowhere.
    for (const auto& [option, collate] :
         {std::pair(L"k:Collated", DMCOLLATE_TRUE), std::pair(L"k:Uncollated", DMCOLLATE_FALSE)}) {
        CAPTURE(collate);
        provider.Rebind();
        // Three requests in one ticket, of which the middle one cannot be met. Giving up the
        // staple must not end the reading of the others, so both collation values are tried: one
        // of them would agree with the default by chance.
        const SettingsBuffer settings =
            provider.ToSettings(MakeTicket(kLongEdge + FeatureXml(L"k:DocumentStaple", L"k:StapleDualTop") +
                                           FeatureXml(L"k:DocumentCollate", option)));
        CHECK(settings->dmCollate == collate);
        CHECK_FALSE(Load(settings).finishing.flags.has(FinishingFlag::Staple));
    }
}

TEST_CASE_FIXTURE(Conversions, "a ticket that punches no holes switches punching off") {
    // First makes settings with punching on, to have a snapshot that says so.
    const SettingsBuffer punched = provider.ToSettings(MakeTicket(FeatureXml(L"k:DocumentHolePunch", L"k:LeftEdge")));
    REQUIRE(Load(punched).finishing.flags.has(FinishingFlag::Punch));
    const std::wstring snapshot = ParameterXml(L"p:PageDevmodeSnapshot", SnapshotOf(punched));
    // After this the punching can come just from the snapshot, and None has to take it away.
    // Treating None as "nothing asked" would leave it on.
    provider.Rebind();
    const Record record =
        Load(provider.ToSettings(MakeTicket(snapshot + FeatureXml(L"k:DocumentHolePunch", L"k:None"))));
    CHECK_FALSE(record.finishing.flags.has(FinishingFlag::Punch));
}

TEST_CASE_FIXTURE(Conversions, "a medium that the printer does not offer is taken as thin paper") {
    // The printer's own medium must not be thin paper already, or the fallback could not be told
    // from an ignored keyword.
    REQUIRE(Load(provider.ToSettings(MakeTicket())).pdl.paper.jobMedia != MediaChoice{BrandId::BuiltIn, MediaId::Thin});
    provider.Rebind();
    const Record record = Load(provider.ToSettings(MakeTicket(FeatureXml(L"k:PageMediaType", L"p:Unheard"))));
    CHECK(record.pdl.paper.jobMedia == MediaChoice{BrandId::BuiltIn, MediaId::Thin});
}

TEST_CASE_FIXTURE(Conversions, "what cannot be understood changes nothing") {
    // An empty ticket gives the bytes to compare with. Comparing the whole record also catches a
    // keyword that was half applied.
    const Bytes untouched = provider.ToSettings(MakeTicket()).bytes();
    // Several rows stand close to a valid request. 65537 would become 1 if it were cut to 16 bits.
    // A parameter name without a prefix does not count. The 400 slashes are proper base 64 that
    // holds no record. A saddle stitch needs a booklet, three is not a number of pages that is
    // offered, and the last feature has no option.
    const std::wstring tickets[] = {
        ParameterXml(L"k:JobCopiesAllDocuments", L"65537"),
        ParameterXml(L"k:JobCopiesAllDocuments", L"0"),
        ParameterXml(L"k:JobCopiesAllDocuments", L"many"),
        ParameterXml(L"JobCopiesAllDocuments", L"2"),
        ParameterXml(L"p:PageDevmodeSnapshot", L"not base 64"),
        ParameterXml(L"p:PageDevmodeSnapshot", std::wstring(400, L'/')),
        FeatureXml(L"k:PageMediaSize", L"k:ISOA10"),
        FeatureXml(L"k:DocumentStaple", L"k:SaddleStitch"),
        FeatureXml(L"k:PageOutputColor", L"k:Grayscale"),
        PagesPerSheetXml(3),
        L"<f:Feature name='k:DocumentDuplex'/>",
    };
    for (const std::wstring& elements : tickets) {
        CAPTURE(elements);
        provider.Rebind();
        CHECK(provider.ToSettings(MakeTicket(elements)).bytes() == untouched);
    }
}

TEST_CASE_FIXTURE(Conversions, "a printer whose finishing decides on collation ignores the ticket's") {
    // Undoes what the fixture's constructor set, and binds the provider again on the way.
    LetFinishingCollate(true);
    const XmlDocument ticket = MakeTicket(FeatureXml(L"k:DocumentCollate", L"k:Uncollated"));
    provider->ValidatePrintTicket(ticket.get());
    // The ticket asked for uncollated copies, and validation rewrote the option, so the program
    // that sent it can see what it will get.
    CHECK(Ticket(*ticket).GetTicketOption(L"DocumentCollate") == L"Collated");
}

TEST_CASE_FIXTURE(Conversions, "validation rewrites a ticket within its scope") {
    const XmlDocument page =
        MakeTicket(FeatureXml(L"k:PageOrientation", L"k:Landscape") + FeatureXml(L"k:PageScaling", L"k:None"));
    // Validation works on the document that it is given, and the return value says that it had to
    // change something.
    CHECK(provider->ValidatePrintTicket(page.get()) == kTicketConflictResolved);
    const Ticket validated(*page);
    // The snapshot is put first in a validated ticket too, as it is in one written from settings.
    CHECK(validated.root().children().front().keyword() == L"PageDevmodeSnapshot");
    CHECK(validated.GetTicketOption(L"PageOrientation") == L"Landscape");
    CHECK(validated.GetTicketScope() == TicketScope::Page);
    // Page scaling is not among the keywords that the driver writes, so the element is gone from
    // the rewritten ticket.
    CHECK_FALSE(validated.Find(L"PageScaling"));

    const XmlDocument job = MakeTicket(ParameterXml(L"k:JobCopiesAllDocuments", L"20000"));
    provider->ValidatePrintTicket(job.get());
    CHECK(Ticket(*job).Find(L"JobCopiesAllDocuments").value().integer() <= 9999);
    // The ticket held one job parameter. At job scope the document's features are added as well,
    // duplex among them.
    CHECK(Ticket(*job).Find(L"DocumentDuplex"));
}

TEST_CASE_FIXTURE(Conversions,
                  "a ticket's scope and its top-level features are those of its own children, not of what they hold") {
    // Another driver's extension may nest a feature of wider scope inside an option of a page feature.
    const XmlDocument document =
        MakeTicket(L"<f:Feature name='k:PageMediaSize'><f:Option name='k:ISOA4'>" +
                   FeatureXml(L"k:JobCollateAllDocuments", L"k:Collated") + L"</f:Option></f:Feature>");
    const Ticket ticket(*document);
    // The nested feature is of job scope. If the scope were taken from descendants as well, this
    // page ticket would count as a job ticket.
    CHECK(ticket.GetTicketScope() == TicketScope::Page);
    CHECK(ticket.Find(L"PageMediaSize"));
    CHECK_FALSE(ticket.Find(L"JobCollateAllDocuments"));
    // A nested feature is still a feature of the ticket where a reader looks for one anywhere.
    CHECK(ticket.GetTicketOption(L"JobCollateAllDocuments") == L"Collated");
}

TEST_CASE_FIXTURE(Conversions, "validation leaves one width and one height in the size's option") {
    struct Case {
        std::wstring elements;
        int32_t width;
        int32_t height;
    };
    // The first row has two measures that contradict its name, and the name wins: A4 becomes
    // 210000 by 297000. The second has none in the option, and they are filled in from the two
    // parameters.
    const Case cases[] = {
        // The A4 option comes with the width and height of another sheet.
        {L"<f:Feature name='k:PageMediaSize'><f:Option name='k:ISOA4'><f:ScoredProperty name='k:MediaSizeWidth'>"
         L"<f:Value>100000</f:Value></f:ScoredProperty><f:ScoredProperty name='k:MediaSizeHeight'><f:Value>100000"
         L"</f:Value></f:ScoredProperty></f:Option></f:Feature>",
         210000, 297000},
        {FeatureXml(L"k:PageMediaSize", L"k:CustomMediaSize") +
             ParameterXml(L"k:PageMediaSizeMediaSizeWidth", L"150000") +
             ParameterXml(L"k:PageMediaSizeMediaSizeHeight", L"222000"),
         150000, 222000},
    };
    for (const Case& c : cases) {
        CAPTURE(c.width);
        provider.Rebind();
        const XmlDocument ticket = MakeTicket(c.elements);
        provider->ValidatePrintTicket(ticket.get());
        const XmlElement option = Ticket(*ticket).Find(L"PageMediaSize").child(L"Option");
        const auto properties = option.children(L"ScoredProperty");
        // Exactly two, because corrected measures that were added beside the old ones would leave
        // four, and a reader might then take the wrong pair.
        REQUIRE(properties.size() == 2);
        CHECK(option.scoredProperty(L"MediaSizeWidth").value().integer() == c.width);
        CHECK(option.scoredProperty(L"MediaSizeHeight").value().integer() == c.height);
    }
}

/// A case that starts from the printer's defaults after `base`, which the provider is given first, then applies the
/// ticket of `elements`.
struct BasedCase {
    const char* name;
    std::function<void(Record&)> base;
    std::wstring elements;
    std::function<bool(const Record&)> holds;
};

TEST_CASE_FIXTURE(Conversions, "a ticket's paper source is found by its keyword, and ends a selection by paper type") {
    // Returns a function that captures its arguments by value, because it is called after `from`
    // has returned. The selection is for all pages unless a row says otherwise.
    const auto from = [](PaperSource source, PaperSelection selection = PaperSelection::AllPages) {
        return [=](Record& r) {
            r.setDefaultSource(source);
            r.source.selection = selection;
        };
    };
    const auto bin = [](std::wstring_view option) { return FeatureXml(L"k:PageInputBin", option); };
    // Prefixes do not matter but letter case does: k:Cassette2 is found, whereas p:cassette2 is
    // treated like an unknown tray and gives Auto. The rows with a selection by paper type also
    // check that sources chosen earlier for single kinds of page do not outlive it.
    const BasedCase cases[] = {
        {"third drawer", from(PaperSource::Drawer1), bin(L"p:Cassette3"),
         [](const Record& r) { return r.defaultSource() == PaperSource::Drawer3; }},
        {"under another prefix", from(PaperSource::Drawer1), bin(L"k:Cassette2"),
         [](const Record& r) { return r.defaultSource() == PaperSource::Drawer2; }},
        {"bypass", from(PaperSource::Drawer1), bin(L"k:Manual"),
         [](const Record& r) { return r.defaultSource() == PaperSource::StackBypass; }},
        {"in other letters", from(PaperSource::Drawer1), bin(L"p:cassette2"),
         [](const Record& r) { return r.defaultSource() == PaperSource::Auto; }},
        {"unknown", from(PaperSource::Drawer1), bin(L"p:Cassette99"),
         [](const Record& r) { return r.defaultSource() == PaperSource::Auto; }},
        {"film pages follow", from(PaperSource::Drawer1, PaperSelection::Transparency), bin(L"p:Cassette2"),
         [](const Record& r) {
             // With a selection for films, the general source and the film's source both take the
             // drawer of the ticket.
             return r.defaultSource() == PaperSource::Drawer2 && r.source.filmSource == PaperSource::Drawer2;
         }},
        {"out of the first, second and last pages", from(PaperSource::ByPaperType, PaperSelection::FirstSecondAndLast),
         bin(L"p:Cassette1"),
         [](const Record& r) {
             // The general source takes the drawer, and the separate sources for the first, second
             // and last pages go back to Auto, so they cannot override it.
             return r.defaultSource() == PaperSource::Drawer1 && r.source.firstPage == PaperSource::Auto &&
                    r.source.secondPage == PaperSource::Auto && r.source.lastPage == PaperSource::Auto;
         }},
        {"out of film pages", from(PaperSource::ByPaperType, PaperSelection::Transparency), bin(L"p:Cassette1"),
         [](const Record& r) {
             // Here the general source was itself by paper type. It goes to Auto, and the ticket's
             // drawer is taken for the films.
             return r.defaultSource() == PaperSource::Auto && r.source.filmSource == PaperSource::Drawer1 &&
                    r.source.interleafSource == PaperSource::Auto;
         }},
    };
    for (const BasedCase& c : cases) {
        INFO(std::string(c.name));
        provider.Rebind();
        // The ticket made here is thrown away. The call is for its effect on the provider, which
        // then holds the base settings as the start of the conversion in the next line, so no
        // Rebind may come between.
        provider.ToTicket(Settings(c.base));
        CHECK(c.holds(Load(provider.ToSettings(MakeTicket(c.elements)))));
    }

    struct Written {
        std::function<void(Record&)> base;
        const wchar_t* option;
    };
    const Written written[] = {
        {from(PaperSource::Drawer2), L"p:Cassette2"},
        {from(PaperSource::Drawer3), L"p:Cassette3"},
        {from(PaperSource::Auto), L"k:AutoSelect"},
        {[from](Record& r) {
             // The general source and the film's source differ, so the expected Cassette2 shows
             // that the film's source is the one written while films are selected.
             from(PaperSource::Drawer1, PaperSelection::Transparency)(r);
             r.source.filmSource = PaperSource::Drawer2;
         },
         L"p:Cassette2"},
    };
    for (const Written& w : written) {
        CAPTURE(WideToAnsi(w.option));
        const XmlDocument ticket = provider.ToTicket(Settings(w.base));
        // Compares the whole name with its prefix: the drawers belong to the driver's own keywords
        // and AutoSelect to the public ones.
        CHECK(Ticket(*ticket).option(L"PageInputBin").attribute(L"name") == w.option);
    }
}

TEST_CASE_FIXTURE(Conversions, "colour with detection is the automatic mode, and black and white stays so") {
    const std::wstring colour = FeatureXml(L"k:PageOutputColor", L"k:Color");
    const std::wstring mono = FeatureXml(L"k:PageOutputColor", L"k:Monochrome");
    const std::wstring detect = FeatureXml(L"p:PageOutputColorAutoDetection", L"p:OutputColorAutoDetection");
    const std::wstring noDetect = FeatureXml(L"p:PageOutputColorAutoDetection", L"p:None");
    struct Case {
        const char* name;
        std::wstring before;
        OutputColor modeBefore;
        std::wstring elements;
        OutputColor mode;
    };
    // Each row starts from a mode that a wrong reading would leave or spoil. Colour with detection
    // gives Auto, and with None in the second feature it gives Color. Monochrome is not changed by
    // detection, whether it comes from the ticket or was set before, and the misspelt k:color
    // leaves Auto.
    const Case cases[] = {
        {"colour, detected", mono, OutputColor::Monochrome, colour + detect, OutputColor::Auto},
        {"colour, not detected", colour + detect, OutputColor::Auto, colour + noDetect, OutputColor::Color},
        {"black and white, detected", colour, OutputColor::Color, mono + detect, OutputColor::Monochrome},
        {"detection alone", mono, OutputColor::Monochrome, detect, OutputColor::Monochrome},
        {"unknown", colour + detect, OutputColor::Auto, FeatureXml(L"k:PageOutputColor", L"k:color"),
         OutputColor::Auto},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        provider.Rebind();
        // This conversion puts the provider into the row's starting mode, and the next line builds
        // on it. A Rebind in between would lose that mode.
        REQUIRE(Load(provider.ToSettings(MakeTicket(c.before))).graphics.colorMode == c.modeBefore);
        CHECK(Load(provider.ToSettings(MakeTicket(c.elements))).graphics.colorMode == c.mode);
    }

    // The provider was bound on the printer's colour; the record's automatic mode is what is written.
    provider.Rebind();
    const XmlDocument written = provider.ToTicket(provider.ToSettings(MakeTicket(colour + detect)));
    // The automatic mode is split over two features when written, so both must be read to tell it
    // from plain colour.
    CHECK(Ticket(*written).GetTicketOption(L"PageOutputColor") == L"Color");
    CHECK(Ticket(*written).GetTicketOption(L"PageOutputColorAutoDetection") == L"OutputColorAutoDetection");
    const XmlDocument colourTicket = provider.ToTicket(provider.ToSettings(MakeTicket(colour + noDetect)));
    CHECK(Ticket(*colourTicket).GetTicketOption(L"PageOutputColorAutoDetection") == L"None");
}

TEST_CASE_FIXTURE(Conversions, "the punched edge is the bound edge as the sheet lies") {
    struct Case {
        BindingEdge edge;
        short orientation;
        PagesPerSheet pages;
        const wchar_t* option;
    };
    // The option names an edge of the sheet as it lies and the record names a bound edge of the
    // page. The long left edge is thus the left of a portrait sheet but the top of a landscape
    // one, and the short bottom edge of a landscape page is the sheet's left.
    const Case cases[] = {
        // The printer binds at the left and on the short edge that comes first.
        {BindingEdge::LongLeft, DMORIENT_PORTRAIT, PagesPerSheet::Unset, L"LeftEdge"},
        {BindingEdge::ShortTop, DMORIENT_PORTRAIT, PagesPerSheet::Unset, L"TopEdge"},
        {BindingEdge::LongLeft, DMORIENT_LANDSCAPE, PagesPerSheet::Unset, L"TopEdge"},
        {BindingEdge::ShortBottom, DMORIENT_LANDSCAPE, PagesPerSheet::Unset, L"LeftEdge"},
        // Two pages on a portrait sheet turn it; four do not.
        {BindingEdge::LongLeft, DMORIENT_PORTRAIT, PagesPerSheet::Two, L"TopEdge"},
        {BindingEdge::LongLeft, DMORIENT_PORTRAIT, PagesPerSheet::Four, L"LeftEdge"},
    };
    for (const Case& c : cases) {
        CAPTURE(&c - cases);
        const SettingsBuffer settings = Settings([&](Record& r) {
            r.dm.dmOrientation = c.orientation;
            // One-sided pages are bound at the left; the top is the short edge of two-sided ones.
            const bool shortEdge = c.edge >= BindingEdge::ShortTop;
            r.dm.dmDuplex = shortEdge ? DMDUP_HORIZONTAL : DMDUP_SIMPLEX;
            r.page.flags.Assign(PageFlag::TwoSided, shortEdge);
            r.layout.bindingEdge = c.edge;
            // The layout is changed just for the rows that name a number of pages; the others keep
            // the layout of the defaults.
            if (c.pages != PagesPerSheet::Unset) {
                r.page.layout = PageLayout::MultiplePages;
                r.layout.pagesPerSheet = c.pages;
            }
            r.finishing.flags.Assign(FinishingFlag::Punch, true);
            r.pdl.finishing.punchType = PunchType::On;
        });
        // Merging could move the binding to an edge that the device prefers. The row would then
        // test a different edge from the one it names.
        REQUIRE(Load(settings).layout.bindingEdge == c.edge);
        const XmlDocument written = provider.ToTicket(settings);
        CHECK(Ticket(*written).GetTicketOption(L"DocumentHolePunch") == c.option);
    }
    // Without punching, the edge is none.
    const XmlDocument unpunched =
        provider.ToTicket(Settings([](Record& r) { r.finishing.flags.Assign(FinishingFlag::Punch, false); }));
    CHECK(Ticket(*unpunched).GetTicketOption(L"DocumentHolePunch") == L"None");
}

TEST_CASE_FIXTURE(Conversions, "any punched edge of a ticket punches the holes of its kind, or those set before") {
    // The right edge is one that the colour device does not punch, so it shows that the edge in a
    // ticket serves as a request to punch and not as a place.
    const std::wstring right = FeatureXml(L"k:DocumentHolePunch", L"k:RightEdge");
    const auto kind = [](std::wstring_view option) { return FeatureXml(L"p:DocumentHolePunchType", option); };
    struct Case {
        const char* name;
        std::wstring before;
        std::wstring elements;
        PunchType holes;
    };
    // A unit of two or four holes, whose holes are always chosen.
    StoreDeviceRecord(provider.printer(), [](DeviceRecord& device) { device.punchKinds = PunchKind::TwoOrFourHoles; });
    const std::wstring four = right + kind(L"p:French4Holes");
    // The first row gets its two holes from the ticket. The second changes two to four. The last
    // two start from four and name no kind, or an unknown one, and must keep four rather than fall
    // back to a default.
    const Case cases[] = {
        {"an edge that is not bound, two holes", L"", right + kind(L"p:ISO2Holes"), PunchType::TwoHoles},
        {"four holes", right + kind(L"p:ISO2Holes"), four, PunchType::FourHoles},
        {"no kind given", four, right, PunchType::FourHoles},
        {"an unknown kind", four, right + kind(L"p:Holes99"), PunchType::FourHoles},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.name));
        provider.Rebind();
        // Sets the holes of `before` as the provider's current settings, and the conversion in the
        // next line starts from them.
        provider.ToSettings(MakeTicket(c.before));
        const Record record = Load(provider.ToSettings(MakeTicket(c.elements)));
        CHECK(record.finishing.flags.has(FinishingFlag::Punch));
        CHECK(record.pdl.finishing.punchType == c.holes);
    }
}

TEST_CASE_FIXTURE(Conversions,
                  "a ticket's size must be named as the printer names it, and its measures count only "
                  "for the custom size") {
    const auto a4 = [](Record& r) {
        r.setPaperSize(PaperCode::A4);
        r.setPaperExtent({2100, 2970});
    };
    const auto isA4 = [](const Record& r) {
        return r.paperSize() == PaperCode::A4 && r.paperExtent() == PaperExtent{2100, 2970};
    };
    const std::wstring measures = ParameterXml(L"k:PageMediaSizeMediaSizeWidth", L"150000") +
                                  ParameterXml(L"k:PageMediaSizeMediaSizeHeight", L"222000");
    // Names are matched in their own letters, and one that is not found leaves A4. A5 keeps its
    // own 1480 by 2100 although the parameters say 1500 by 2220, and parameters without the custom
    // size do nothing.
    const BasedCase cases[] = {
        {"in other letters", a4, FeatureXml(L"k:PageMediaSize", L"k:isoa5"), isA4},
        {"a user form that is not there", a4, FeatureXml(L"k:PageMediaSize", L"p:UserForm999"), isA4},
        {"measures for a standard size", a4, FeatureXml(L"k:PageMediaSize", L"k:ISOA5") + measures,
         [](const Record& r) { return r.paperSize() == PaperCode::A5 && r.paperExtent() == PaperExtent{1480, 2100}; }},
        {"measures alone", a4, measures, isA4},
    };
    for (const BasedCase& c : cases) {
        INFO(std::string(c.name));
        provider.Rebind();
        // Called to make the base settings the provider's current ones, so that "unchanged" means
        // the A4 set here and not whatever the printer's default is.
        provider.ToTicket(Settings(c.base));
        CHECK(c.holds(Load(provider.ToSettings(MakeTicket(c.elements)))));
    }

    // A custom size is written with its measures in micrometres, once.
    const XmlDocument written = provider.ToTicket(Settings([](Record& r) {
        r.setPaperSize(PaperCode::Custom);
        r.setPaperExtent({1500, 2220});
    }));
    const Ticket ticket(*written);
    CHECK(ticket.GetTicketOption(L"PageMediaSize") == L"CustomMediaSize");
    // The count shows that each parameter is written once. The tenths of the record become
    // micrometres: 1500 is written as 150000 and 2220 as 222000.
    REQUIRE(ticket.parameters(L"PageMediaSizeMediaSizeWidth").size() == 1);
    CHECK(ticket.parameters(L"PageMediaSizeMediaSizeWidth").front().value().integer() == 150000);
    REQUIRE(ticket.parameters(L"PageMediaSizeMediaSizeHeight").size() == 1);
    CHECK(ticket.parameters(L"PageMediaSizeMediaSizeHeight").front().value().integer() == 222000);
}

TEST_CASE_FIXTURE(Conversions,
                  "copies that a signed 16-bit count cannot hold, and a booklet without sides, change "
                  "nothing") {
    // The starting values are set explicitly, so that both "nothing changed" and the one row that
    // does change something can be told from the defaults.
    const auto three = [](Record& r) {
        r.dm.dmCopies = 3;
        r.page.layout = PageLayout::Normal;
    };
    const auto holds = [](const Record& r) { return r.dm.dmCopies == 3 && r.page.layout == PageLayout::Normal; };
    // 32768 is one more than a signed 16-bit count holds and would turn negative if it were cut.
    // The last row, with 7, shows that the refusals above it are due to the numbers and not to the
    // way the ticket is built.
    const BasedCase cases[] = {
        {"negative", three, ParameterXml(L"k:JobCopiesAllDocuments", L"-5"), holds},
        {"32768", three, ParameterXml(L"k:JobCopiesAllDocuments", L"32768"), holds},
        {"booklet without a duplex option", three, FeatureXml(L"k:DocumentBinding", L"k:Booklet"), holds},
        {"seven", three, ParameterXml(L"k:JobCopiesAllDocuments", L"7"),
         [](const Record& r) { return r.dm.dmCopies == 7; }},
    };
    for (const BasedCase& c : cases) {
        INFO(std::string(c.name));
        provider.Rebind();
        provider.ToTicket(Settings(c.base));
        CHECK(c.holds(Load(provider.ToSettings(MakeTicket(c.elements)))));
    }
}

TEST_CASE_FIXTURE(Conversions, "a medium is found by its keyword under any prefix, in its own letters only") {
    struct Case {
        const wchar_t* option;
        MediaId media;
    };
    // Plain and Recycled are found under either prefix. "plain" is not, and gets the thin paper
    // that stands for an unknown medium, which is why its expected value differs from that of the
    // first row.
    for (const Case c :
         {Case{L"p:Plain", MediaId::Plain}, Case{L"k:Recycled", MediaId::Recycled}, Case{L"k:plain", MediaId::Thin}}) {
        CAPTURE(WideToAnsi(c.option));
        provider.Rebind();
        const Record record = Load(provider.ToSettings(
            MakeTicket(FeatureXml(L"k:PageInputBin", L"p:None") + FeatureXml(L"k:PageMediaType", c.option))));
        CHECK(record.pdl.paper.jobMedia == MediaChoice{BrandId::BuiltIn, c.media});
    }
}

TEST_CASE_FIXTURE(Conversions, "a record is written as collated only when its fields say that it collates") {
    struct Case {
        short collate;
        DWORD fields;
        const wchar_t* option;
    };
    // The middle case is the telling one: the collate value is set, but the field bit that makes
    // it count is not, so the ticket must say Uncollated.
    for (const Case c : {Case{DMCOLLATE_TRUE, DM_COLLATE, L"Collated"}, Case{DMCOLLATE_TRUE, 0, L"Uncollated"},
                         Case{DMCOLLATE_FALSE, DM_COLLATE, L"Uncollated"}}) {
        CAPTURE(c.fields);
        CAPTURE(c.collate);
        SettingsBuffer settings = GetDefaultSettings(provider.printer());
        Record record = Load(settings);
        record.dm.dmCollate = c.collate;
        // Sets or clears the one bit and leaves the rest of dmFields alone, so the other settings
        // of the record stay in force.
        record.dm.dmFields = c.fields != 0 ? record.dm.dmFields | DM_COLLATE : record.dm.dmFields & ~DM_COLLATE;
        // Encoded without a merge, which could put the field bit back and take away the mismatch
        // under test.
        settings.bytes() = SerializeRecord(context->core(), record);
        CHECK(Ticket(*provider.ToTicket(settings)).GetTicketOption(L"DocumentCollate") == c.option);
    }
}

TEST_CASE_FIXTURE(Conversions, "the settings that one conversion leaves are those that the next one's keywords ask") {
    // The first ticket makes the job two-sided on the long edge, where staples at the top bind nowhere.
    REQUIRE(provider.ToSettings(MakeTicket(kLongEdge))->dmDuplex == DMDUP_VERTICAL);
    // There is no Rebind before this on purpose. The ticket says nothing of sides, so the staples
    // at the top are judged against the long edge that the first conversion left, and are dropped.
    const Record record =
        Load(provider.ToSettings(MakeTicket(kCollated + FeatureXml(L"k:DocumentStaple", L"k:StapleDualTop"))));
    CHECK(record.dm.dmDuplex == DMDUP_VERTICAL);
    CHECK_FALSE(record.finishing.flags.has(FinishingFlag::Staple));
}

TEST_CASE_FIXTURE(Conversions, "a ticket's new medium has the rules look again at the settings that depend on it") {
    // On films, labels and envelopes the rules collate a stapled two-sided job rather than group it by the page.
    for (const wchar_t* medium : {L"k:Transparency", L"k:Label", L"k:EnvelopePlain"}) {
        CAPTURE(WideToAnsi(medium));
        provider.Rebind();
        // The medium stands last in the ticket, after the sides and the staples. The result must
        // still fit the medium, so the rules have to run again once it is known.
        const Record record = Load(provider.ToSettings(
            MakeTicket(kLongEdge + FeatureXml(L"k:DocumentStaple", L"k:StapleDualTop") +
                       FeatureXml(L"k:PageInputBin", L"p:None") + FeatureXml(L"k:PageMediaType", medium))));
        CHECK(record.finishing.flags.has(FinishingFlag::Collate));
        // Collating and grouping are separate flags, so finding the first set does not show that
        // the second was cleared.
        CHECK_FALSE(record.finishing.flags.has(FinishingFlag::Group));
    }
}

}  // namespace
}  // namespace velmo
