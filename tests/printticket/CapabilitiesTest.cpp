/*
 * Checks the print capabilities that the driver reports for a test printer: which options are
 * listed, under which names, and with which constraint. Some cases work through TestProvider,
 * where a change to the stored device record or options must be followed by Rebind before the next
 * document is fetched. Others put a small hand-written document through one keyword class or
 * through LocalizeDisplayNames and look at what was added or marked. Both kinds read the result
 * through Capabilities and XmlElement, and MarkOf reduces an option to its constraint without the
 * namespace prefix. Lengths are tenths of a millimetre in the driver's records and micrometres in
 * the document, hence the factor of 100 in the comparisons.
 */
#include <map>
#include <utility>

#include "ids/UnitLabels.h"
#include "printticket/CapabilitiesTemplate.h"
#include "printticket/keywords/MediaTypeKeyword.h"
#include "printticket/keywords/PageKeywords.h"
#include "support/TestContext.h"
#include "support/TestProvider.h"
#include "support/TestSettings.h"
#include "support/TestText.h"

namespace velmo {
namespace {

/// A capabilities document with the framework and keyword prefixes f and k, holding `features` as they are written.
XmlDocument CapabilitiesOf(std::wstring_view features) {
    XmlDocument document = CreateXmlDocument();
    // The features go in unescaped, so they must be well-formed and use the prefixes declared
    // here. REQUIRE stops a case at once if its own XML does not load, rather than letting later
    // checks fail for an unclear reason.
    REQUIRE(LoadXml(*document, L"<f:PrintCapabilities xmlns:f='" + std::wstring(UriOf(Namespace::Framework)) +
                                   L"' xmlns:k='" + std::wstring(UriOf(Namespace::Keywords)) + L"'>" +
                                   std::wstring(features) + L"</f:PrintCapabilities>") == S_OK);
    return document;
}

/// The reason why an option cannot be chosen; empty when it is not listed.
std::wstring MarkOf(const XmlDocument& document, std::wstring_view feature, std::wstring_view option) {
    const std::wstring mark = Capabilities(*document).Find(feature).child(L"Option", option).attribute(L"constrained");
    // An attribute of "psk:None" gives "None", so the expected marks do not depend on the prefix
    // that a document declares.
    return std::wstring(SkipNamespacePrefix(mark));
}

TEST_CASE("the capabilities list a printer's papers, trays and media under their names") {
    const TestProvider provider;
    const XmlDocument document = provider.GetCapabilities();
    const Capabilities capabilities(*document);

    // With no output buffer DeviceCapabilitiesW returns the number of papers. A failure returns
    // -1, which no count of options equals, so it cannot pass for a match.
    const auto papers = DeviceCapabilitiesW(provider.printer().name().c_str(), nullptr, DC_PAPERS, nullptr, nullptr);
    CHECK(std::ssize(capabilities.options(L"PageMediaSize")) == papers);
    const XmlElement sizes = capabilities.Find(L"PageMediaSize");
    CHECK(sizes.child(L"Option", L"ISOA4").scoredProperty(L"MediaSizeHeight").value().integer() == 297000);
    // The custom size has no number of its own. Its width refers to a parameter that the ticket
    // fills in, so the check looks for the reference and not for a value.
    CHECK(sizes.child(L"Option", L"CustomMediaSize").scoredProperty(L"MediaSizeWidth").child(L"ParameterRef"));
    CHECK(MarkOf(document, L"PageInputBin", L"Cassette1") == L"None");
    // A tray that the printer lacks is left out of the list altogether, so its mark is empty. That
    // differs from an option that is listed and marked as DeviceSettings.
    CHECK(MarkOf(document, L"PageInputBin", L"Cassette15").empty());
    CHECK(MarkOf(document, L"PageMediaType", L"Recycled") == L"None");

    for (const XmlElement& element : capabilities.root().children()) {
        CAPTURE(element.keyword());
        CHECK(element.attribute(L"priority").empty());
        // The template may hold a string's number in place of a name. A display name that still
        // reads as a number was therefore not replaced by its text.
        CHECK_FALSE(element.property(L"DisplayName").value().integer());
        for (const XmlElement& option : element.children(L"Option")) {
            const XmlElement name = option.property(L"DisplayName").value();
            CHECK((!name.text().empty() && !name.integer()));
        }
    }
}

TEST_CASE("a paper is offered with its name and size, and the custom size with its parameters") {
    const TestProvider provider;
    const Capabilities capabilities(*provider.GetCapabilities());
    const XmlElement sizes = capabilities.Find(L"PageMediaSize");
    const XmlElement a4 = sizes.child(L"Option", L"ISOA4");
    // The name is read from the document and put into the expected text below, so the comparison
    // fixes the structure around the name and not its wording.
    const std::wstring name = a4.property(L"DisplayName").value().text();
    CHECK(Outline(a4) ==
          L"<Option name=\"psk:ISOA4\" constrained=\"psk:None\"><Property name=\"psk:DisplayName\">"
          L"<Value xsi:type=\"xsd:string\">" +
              name +
              L"</Value></Property>"
              L"<ScoredProperty name=\"psk:MediaSizeWidth\"><Value "
              L"xsi:type=\"xsd:integer\">210000</Value></ScoredProperty>"
              L"<ScoredProperty name=\"psk:MediaSizeHeight\"><Value xsi:type=\"xsd:integer\">297000</Value>"
              L"</ScoredProperty></Option>");

    std::wstring custom;
    // The two measures are joined in document order, so the comparison also shows that width comes
    // before height and that no third scored property is present.
    for (const XmlElement& property : sizes.child(L"Option", L"CustomMediaSize").children(L"ScoredProperty"))
        custom += Outline(property);
    CHECK(custom ==
          L"<ScoredProperty name=\"psk:MediaSizeWidth\"><ParameterRef name=\"psk:PageMediaSizeMediaSizeWidth\">"
          L"</ParameterRef></ScoredProperty><ScoredProperty name=\"psk:MediaSizeHeight\"><ParameterRef "
          L"name=\"psk:PageMediaSizeMediaSizeHeight\"></ParameterRef></ScoredProperty>");

    // The parameters range over the custom sizes that the device takes.
    const UserPaperRange limits = MakeTestContext(provider.printer(), kPlainRequest)->device().userPaper;
    // A lower limit of 0 would let a MinValue of 0 pass below without showing that the device's
    // range was used.
    REQUIRE((limits.minWidth > 0 && limits.minLength > 0));
    // The result is an optional number, so a missing parameter or property compares unequal to the
    // limit and fails the check.
    const auto property = [&](std::wstring_view parameter, std::wstring_view name) {
        return capabilities.FindElement(L"ParameterDef", parameter).property(name).value().integer();
    };
    // The device counts in tenths of a millimetre and the document in micrometres: a limit of 2100
    // must appear as 210000.
    CHECK(property(L"PageMediaSizeMediaSizeWidth", L"MinValue") == limits.minWidth * 100);
    CHECK(property(L"PageMediaSizeMediaSizeWidth", L"MaxValue") == limits.maxWidth * 100);
    CHECK(property(L"PageMediaSizeMediaSizeHeight", L"MinValue") == limits.minLength * 100);
    CHECK(property(L"PageMediaSizeMediaSizeHeight", L"MaxValue") == limits.maxLength * 100);
}

TEST_CASE("a display name that is a number is that text, and one of zeros is the keyword's to give") {
    const ComApartment apartment;
    const TestPrinter printer(DeviceModel::Colour);
    const auto context = MakeTestContext(printer, kPlainRequest);
    // An empty option name gives the bare property, which then names the feature itself; otherwise
    // the property is wrapped in an option of that name.
    const auto named = [](std::wstring_view option, std::wstring_view name) {
        const std::wstring property =
            L"<f:Property name='k:DisplayName'><f:Value>" + std::wstring(name) + L"</f:Value></f:Property>";
        return option.empty() ? property
                              : L"<f:Option name='k:" + std::wstring(option) + L"'>" + property + L"</f:Option>";
    };
    // The inputs cover the ways to read a name. Two or more zeros ask the callback, as for the
    // feature, A and E. A single "0" stays as it is, and so does "24909x", which is not wholly a
    // number. "0024909" is read as 24909 in spite of its leading zeros and becomes "Paper deck".
    const XmlDocument document =
        CapabilitiesOf(L"<f:Feature name='k:Fitted'>" + named(L"", L"00") + named(L"A", L"000") + named(L"B", L"0") +
                       named(L"C", L"24909x") + named(L"D", L"0024909") + named(L"E", L"00") + named(L"F", L"90445") +
                       L"</f:Feature>");
    const Capabilities capabilities(*document);

    // E is left out on purpose: the callback answers StringId::None for it, and its "00" must then
    // stay in place.
    const std::map<std::pair<std::wstring, std::wstring>, StringId> ids = {{{L"Fitted", L""}, text::UnitsCassettes1},
                                                                           {{L"Fitted", L"A"}, text::UnitsPedestal1}};
    std::vector<std::wstring> asked;
    LocalizeDisplayNames(*context, capabilities, [&](std::wstring_view keyword, std::wstring_view option) {
        asked.emplace_back(option);
        const auto found = ids.find({std::wstring(keyword), std::wstring(option)});
        return found == ids.end() ? StringId::None : found->second;
    });

    const XmlElement feature = capabilities.Find(L"Fitted");
    CHECK(feature.property(L"DisplayName").value().text() == L"1 extra drawer");
    std::vector<std::wstring> names;
    for (const XmlElement& option : feature.children(L"Option"))
        names.push_back(option.property(L"DisplayName").value().text());
    // 90445 is no string id, though its lowest 16 bits are that of "Paper deck".
    CHECK(names ==
          std::vector<std::wstring>{L"Pedestal with 1 drawer", L"0", L"24909x", L"Paper deck", L"00", L"90445"});
    // The callback is asked in document order, the feature before its options. B is missing here
    // because one zero is not a request to the keyword.
    CHECK(asked == std::vector<std::wstring>{L"", L"A", L"E"});
}

TEST_CASE("a paper source is offered under the name of its last row, and not at all without a name") {
    const ComApartment apartment;
    const TestSettings test;
    std::span<PaperSourceInfo> sources = test.context().core().editablePaperSources();
    REQUIRE(sources.size() >= 3);
    // The second row loses its name, so it must not be offered, not even as an option with empty
    // text.
    sources[1].name[0] = L'\0';
    // The third row now stands for the same source as the first under a different name, which
    // makes a duplicate to resolve.
    sources[2].source = sources[0].source;
    // The explicit length of 6 takes the terminating zero along. Without it the end of the longer
    // name that was there could remain behind "Again".
    std::ranges::copy(std::wstring_view(L"Again\0", 6), sources[2].name);

    const XmlDocument document = CapabilitiesOf(L"<f:Feature name='k:PageInputBin'/>");
    const Capabilities capabilities(*document);
    KeywordSet owner{test.context(), test.manager()};
    PCLPskPageInputBin bin(owner);
    REQUIRE(bin.Initialize(capabilities));

    std::vector<std::wstring> names;
    for (const XmlElement& option : capabilities.options(L"PageInputBin"))
        names.push_back(option.property(L"DisplayName").value().text());
    // Of two rows for one source the later one gives the name: "Again" is there once, and the
    // first row's name is gone.
    CHECK(std::ranges::count(names, L"Again") == 1);
    CHECK(std::ranges::count(names, std::wstring(sources[0].name)) == 0);
    CHECK(std::ranges::count(names, L"") == 0);
}

TEST_CASE("the device's own media are offered in the order of its list, and a ticket chooses one by its number") {
    const ComApartment apartment;
    const TestSettings test(DeviceModel::Colour);
    DeviceMediaRow first = PlainLibraryPaper(80);
    DeviceMediaRow second = PlainLibraryPaper(120);
    // A key of its own for the second row lets the last check tell which of the two rows the
    // ticket chose.
    second.key = MediaChoice{BrandId{4}, MediaId{21}};
    std::ranges::copy(std::string_view("Heavy\0", 6), second.name);
    const DeviceMediaRow rows[] = {first, second};
    test.SetDeviceMedia(rows);

    const XmlDocument document = CapabilitiesOf(L"<f:Feature name='k:PageMediaType'/>");
    const Capabilities capabilities(*document);
    KeywordSet owner{test.context(), test.manager()};
    PCPskPageMediaType type(owner);
    REQUIRE(type.Initialize(capabilities));

    std::vector<std::wstring> brands;
    for (const XmlElement& option : capabilities.options(L"PageMediaType")) {
        // The feature can also list media that are not the device's own, so the comparison is
        // limited to the keywords made for the device's rows.
        if (option.keyword().starts_with(L"UserPaper")) brands.push_back(option.keyword());
    }
    // The numbers run on by one in the order of the rows: the first row is 16640 and the second
    // 16641.
    CHECK(brands == std::vector<std::wstring>{L"UserPaper16640", L"UserPaper16641"});
    CHECK(capabilities.FindElement(L"Feature", L"PageMediaType")
              .child(L"Option", L"UserPaper16641")
              .property(L"DisplayName")
              .value()
              .text() == L"Heavy");

    // The keyword carries just the number, and reading must lead from it back to the row:
    // UserPaper16641 has to set the second row's brand and medium, not the number itself.
    type.ReadFromTicket(Ticket(*MakeTicket(FeatureXml(L"k:PageMediaType", L"p:UserPaper16641"))));
    CHECK(test.settings().pdl.paper.jobMedia == second.key);
}

TEST_CASE("a paper whose name is a number keeps it") {
    TestProvider provider;
    // The name reads as a number, so it could be mistaken for the number of a string. It is a
    // mutable string because the form structure takes a pointer to non-const characters.
    std::wstring name = L"43000";
    REQUIRE(provider.printer().AddFormEntry(
        {FORM_USER, name.data(), {150'000, 250'000}, {10'000, 10'000, 140'000, 240'000}}));
    provider.Rebind();

    const XmlElement option =
        Capabilities(*provider.GetCapabilities()).Find(L"PageMediaSize").child(L"Option", L"UserForm300");
    CHECK(option.property(L"DisplayName").value().text() == name);
    // Forms are measured in thousandths of a millimetre and dmPaperLength in tenths, so the length
    // of 250000 comes back as 2500.
    CHECK(provider.ToSettings(MakeTicket(FeatureXml(L"k:PageMediaSize", L"p:" + option.keyword())))->dmPaperLength ==
          2500);
}

TEST_CASE("what the device lacks, and what the ticket rules out, is marked") {
    struct Case {
        DeviceModel model;
        std::wstring ticket;
        std::wstring_view feature, option, mark;
    };
    const std::wstring booklet =
        FeatureXml(L"k:DocumentDuplex", L"k:TwoSidedLongEdge") + FeatureXml(L"k:DocumentBinding", L"k:Booklet");
    using enum DeviceModel;
    // None marks a free option, DeviceSettings one that the device cannot do, and
    // PrintTicketSettings one that the settings in force rule out. Punching the top edge shows the
    // difference: it is ruled out with no ticket, yet free once the ticket asks for landscape.
    const Case cases[] = {
        {Mono, {}, L"PageOutputColor", L"Color", L"DeviceSettings"},
        {Mono, {}, L"PageOutputColor", L"Monochrome", L"None"},
        {Mono, {}, L"DocumentStaple", L"StapleTopLeft", L"DeviceSettings"},
        {Mono, {}, L"DocumentHolePunch", L"LeftEdge", L"DeviceSettings"},
        {Colour, {}, L"PageOutputColor", L"Color", L"None"},
        {Colour, {}, L"DocumentBinding", L"Booklet", L"None"},
        {Colour, {}, L"DocumentStaple", L"StapleTopLeft", L"None"},
        {Colour, {}, L"DocumentStaple", L"StapleDualRight", L"DeviceSettings"},
        {Colour, {}, L"DocumentStaple", L"StapleDualBottom", L"DeviceSettings"},
        {Colour, {}, L"DocumentStaple", L"StapleBottomRight", L"DeviceSettings"},
        {Mono, {}, L"PageOutputColorAutoDetection", L"OutputColorAutoDetection", L"DeviceSettings"},
        {Colour, {}, L"DocumentStaple", L"SaddleStitch", L"PrintTicketSettings"},
        {Colour, {}, L"DocumentHolePunch", L"LeftEdge", L"None"},
        {Colour, {}, L"DocumentHolePunch", L"TopEdge", L"PrintTicketSettings"},
        {Colour, FeatureXml(L"k:PageOrientation", L"k:Landscape"), L"DocumentHolePunch", L"TopEdge", L"None"},
        // The printer punches neither the right nor the bottom edge, however the sheet lies.
        {Colour, FeatureXml(L"k:PageOrientation", L"k:Landscape"), L"DocumentHolePunch", L"RightEdge",
         L"DeviceSettings"},
        {Colour, FeatureXml(L"k:PageOrientation", L"k:Landscape"), L"DocumentHolePunch", L"BottomEdge",
         L"DeviceSettings"},
        {Colour, booklet, L"DocumentStaple", L"None", L"None"},
        {Colour, booklet, L"DocumentStaple", L"SaddleStitch", L"None"},
        {Colour, booklet, L"DocumentStaple", L"StapleTopLeft", L"PrintTicketSettings"},
        {Colour, booklet, L"DocumentDuplex", L"TwoSidedShortEdge", L"None"},
        // An envelope is not stapled: the rules switch stapling off, though the device has a stapler.
        {Colour, FeatureXml(L"k:PageMediaSize", L"k:NorthAmericaNumber10Envelope"), L"DocumentStaple", L"StapleTopLeft",
         L"PrintTicketSettings"},
        {Colour, FeatureXml(L"k:PageMediaSize", L"k:NorthAmericaNumber10Envelope"), L"DocumentDuplex",
         L"TwoSidedLongEdge", L"PrintTicketSettings"},
        {Colour, FeatureXml(L"k:PageMediaSize", L"k:NorthAmericaNumber10Envelope"), L"DocumentDuplex", L"OneSided",
         L"None"},
    };
    for (const DeviceModel model : {Mono, Colour}) {
        TestProvider provider(model);
        for (const Case& row : cases) {
            if (row.model != model) continue;
            // The difference of the two addresses is the row's index, which a failure then
            // reports.
            CAPTURE(&row - cases);
            // A conversion leaves its settings in the provider, so without this the booklet of one
            // row would still hold in the next.
            provider.Rebind();
            CHECK(MarkOf(provider.GetCapabilities(MakeTicket(row.ticket)), row.feature, row.option) == row.mark);
        }
    }
}

TEST_CASE("a printer of the default device type has the device choose every paper source") {
    TestProvider provider;
    const auto marks = [&] {
        std::wstring text;
        const XmlDocument document = provider.GetCapabilities();
        for (const XmlElement& option : Capabilities(*document).options(L"PageInputBin")) {
            text += std::wstring(SkipNamespacePrefix(option.attribute(L"constrained"))) + L" ";
        }
        return text;
    };
    const std::wstring free = marks();
    // With no paper source listed, both the text before and the text after would be empty, and the
    // last comparison would pass without proving anything.
    REQUIRE(!free.empty());
    CHECK(free.find(L"DeviceSettings") == std::wstring::npos);

    StoreDeviceRecord(provider.printer(), [](DeviceRecord& device) { device.category = DeviceCategory::Default; });
    provider.Rebind();
    std::wstring constrained;
    // Each mark ends in one blank, so the blanks count the sources. Three sources make the
    // expected text "DeviceSettings " three times over, which also shows that the change of type
    // removes no source from the list.
    for (size_t count = std::ranges::count(free, L' '); count > 0; --count) constrained += L"DeviceSettings ";
    CHECK(marks() == constrained);
}

TEST_CASE("a printer that offers no choice of medium has no medium in its capabilities or tickets") {
    TestProvider provider;
    REQUIRE(Capabilities(*provider.GetCapabilities()).Find(L"PageMediaType"));

    StoreDeviceRecord(provider.printer(), [](DeviceRecord& device) { device.shown.Clear({ShownFlagId::FormToTray}); });
    provider.Rebind();
    CHECK_FALSE(Capabilities(*provider.GetCapabilities()).Find(L"PageMediaType"));
    // The ticket asks for a medium although the feature is no longer offered. Writing the
    // resulting settings back must leave the feature out, which nullopt tells apart from an option
    // with an empty name.
    const SettingsBuffer after = provider.ToSettings(
        MakeTicket(FeatureXml(L"k:PageInputBin", L"p:None") + FeatureXml(L"k:PageMediaType", L"p:Recycled")));
    CHECK(Ticket(*provider.ToTicket(after)).GetTicketOption(L"PageMediaType") == std::nullopt);
}

TEST_CASE("a colour printer held to black and white offers no colour") {
    TestProvider provider;
    // Colour has to be free at first; otherwise the mark after the change could come from the
    // device and not from the flag.
    REQUIRE(MarkOf(provider.GetCapabilities(), L"PageOutputColor", L"Color") == L"None");
    StoreDeviceRecord(provider.printer(), [](DeviceRecord& device) { device.enabled.Set(FlagId::MonoFixedMode); });
    provider.Rebind();
    CHECK(MarkOf(provider.GetCapabilities(), L"PageOutputColor", L"Color") == L"DeviceSettings");
}

TEST_CASE("the pages per sheet and the most copies are those that the device allows") {
    TestProvider provider;
    const auto pagesPerSheet = [&] {
        std::wstring marks;
        const XmlDocument document = provider.GetCapabilities();
        for (const XmlElement& option : Capabilities(*document).options(L"DocumentNUp")) {
            // An option for two pages that is free adds "2:None ", so one string checks the
            // numbers, their order and their marks.
            marks += option.scoredProperty(L"PagesPerSheet").value().text() + L":" +
                     std::wstring(SkipNamespacePrefix(option.attribute(L"constrained"))) + L" ";
        }
        return marks;
    };
    CHECK(pagesPerSheet() == L"1:None 2:None 4:None 6:None 8:None 9:None 16:None ");

    // The template's most copies is 9999.
    const auto context = MakeTestContext(provider.printer(), kPlainRequest);
    // The limit is a flag and a value together, and both are set before the options are stored.
    // The provider sees them after the Rebind below.
    context->device().enabled.Set(FlagId::MaxCopies);
    context->device().details.maxCopies = CopiesLimit::Max99;
    REQUIRE(context->core().StoreDeviceOptions(context->deviceOptions()));
    provider.Rebind();
    const XmlDocument document = provider.GetCapabilities();
    CHECK(Capabilities(*document).Find(L"JobCopiesAllDocuments").property(L"MaxValue").value().integer() == 99);

    // Pages are put on sheets while they are spooled.
    context->deviceOptions().header().spoolMode = SpoolMode::Disabled;
    REQUIRE(context->core().StoreDeviceOptions(context->deviceOptions()));
    provider.Rebind();
    // One page per sheet stays free because it needs no pages to be put together; the other
    // numbers are still listed, but constrained.
    CHECK(pagesPerSheet() ==
          L"1:None 2:DeviceSettings 4:DeviceSettings 6:DeviceSettings 8:DeviceSettings 9:DeviceSettings "
          L"16:DeviceSettings ");
}

TEST_CASE("only the resolutions that the device prints are offered without a constraint") {
    struct Case {
        DeviceModel model;
        const wchar_t* marks[3];  // 300, 600 and 1200 dots per inch
    };
    // The colour device prints at 600 and 1200 dots per inch, the monochrome one at 600 only.
    const Case cases[] = {
        {DeviceModel::Colour, {L"DeviceSettings", L"None", L"None"}},
        {DeviceModel::Mono, {L"DeviceSettings", L"None", L"DeviceSettings"}},
    };
    for (const Case& c : cases) {
        CAPTURE(static_cast<int>(c.model));
        const TestProvider provider(c.model);
        const XmlDocument document = provider.GetCapabilities();
        CHECK(MarkOf(document, L"PageResolution", L"DPI300") == c.marks[0]);
        CHECK(MarkOf(document, L"PageResolution", L"DPI600") == c.marks[1]);
        CHECK(MarkOf(document, L"PageResolution", L"DPI1200") == c.marks[2]);
    }
}

TEST_CASE("each resolution of the device frees the first option whose horizontal number is written alike") {
    const ComApartment apartment;
    const TestSettings test;  // prints at 600 dots per inch
    KeywordSet owner{test.context(), test.manager()};
    const auto option = [](std::wstring_view name, std::wstring_view x, std::wstring_view mark) {
        return L"<f:Option name='k:" + std::wstring(name) + L"'" + std::wstring(mark) +
               L"><f:ScoredProperty name='k:ResolutionX'><f:Value>" + std::wstring(x) +
               L"</f:Value></f:ScoredProperty></f:Option>";
    };
    // Runs the constraint step alone on the options given and returns the marks as text, such as
    // "B:None ". An option without a mark shows as its name and a colon.
    const auto constrained = [&](const std::wstring& options) {
        const XmlDocument document = CapabilitiesOf(L"<f:Feature name='k:PageResolution'>" + options + L"</f:Feature>");
        PCPskPageResolution(owner).ApplyDeviceConstraints(Capabilities(*document));
        std::wstring marks;
        for (const XmlElement& each : Capabilities(*document).options(L"PageResolution")) {
            marks += each.keyword() + L":" + std::wstring(SkipNamespacePrefix(each.attribute(L"constrained"))) + L" ";
        }
        return marks;
    };
    constexpr std::wstring_view kFree = L" constrained='k:None'";
    // The comparison is of text and not of value: "0600" is not taken for 600, so A is
    // constrained. B is the first exact match and is freed, and C, though written the same, comes
    // too late.
    CHECK(constrained(option(L"A", L"0600", kFree) + option(L"B", L"600", kFree) + option(L"C", L"600", kFree)) ==
          L"A:DeviceSettings B:None C:DeviceSettings ");
    // The first has no mark to set, so the second stays constrained.
    CHECK(constrained(option(L"D", L"600", {}) + option(L"E", L"600", kFree)) == L"D: E:DeviceSettings ");
}

TEST_CASE("the printable area turns with the page") {
    const TestProvider provider;
    const XmlDocument document = provider.GetCapabilities(
        MakeTicket(FeatureXml(L"k:PageMediaSize", L"k:ISOA4") + FeatureXml(L"k:PageOrientation", L"k:Landscape")));
    const XmlElement size = Capabilities(*document).Find(L"PageImageableSize");
    const XmlElement area = size.property(L"ImageableArea");
    CHECK(size.property(L"ImageableSizeWidth").value().integer() == 297000);
    CHECK(area.property(L"OriginWidth").value().integer() > 0);
    // These bounds are loose: they show that the long side runs across and that margins are taken
    // off. The exact measures are compared in the case that follows.
    CHECK(area.property(L"ExtentWidth").value().integer() > 280000);
    CHECK(area.property(L"ExtentHeight").value().integer() < 210000);
}

TEST_CASE("the printable area is that of the printer's own paper, in micrometres, turned with the page") {
    const TestProvider provider;
    const auto context = MakeTestContext(provider.printer(), kPlainRequest);
    const auto papers = context->core().paperSizes();
    for (const PaperCode code : {PaperCode::A4, PaperCode::A5}) {
        const auto paper = std::ranges::find(papers, code, &PaperSizeEntry::code);
        REQUIRE(paper != papers.end());
        const PaperExtent size = paper->size;
        const ImageableArea area = paper->area;
        // An empty area would make the expected extent 0 or less, and the comparison would then
        // say nothing about a real printable area.
        REQUIRE(area.right > area.left);
        const std::wstring option = code == PaperCode::A4 ? L"k:ISOA4" : L"k:ISOA5";
        for (const bool landscape : {false, true}) {
            CAPTURE(landscape);
            const XmlDocument document = provider.GetCapabilities(
                MakeTicket(FeatureXml(L"k:PageMediaSize", option) +
                           FeatureXml(L"k:PageOrientation", landscape ? L"k:Landscape" : L"k:Portrait")));
            const XmlElement imageable = Capabilities(*document).Find(L"PageImageableSize");
            const XmlElement printable = imageable.property(L"ImageableArea");
            const auto value = [](const XmlElement& owner, std::wstring_view name) {
                // A missing number becomes -1, which differs from the measures expected of a
                // paper, so the comparison of pairs fails rather than throws.
                return owner.property(name).value().integer().value_or(-1);
            };
            // Converts to micrometres and exchanges the two sides for landscape: A4 of 2100 by
            // 2970 is expected as 210000 by 297000 upright and as 297000 by 210000 turned. Origins
            // and extents go through the same exchange.
            const auto turned = [&](int32_t across, int32_t down) {
                return landscape ? std::pair(down * 100, across * 100) : std::pair(across * 100, down * 100);
            };
            CHECK(std::pair(value(imageable, L"ImageableSizeWidth"), value(imageable, L"ImageableSizeHeight")) ==
                  turned(size.width, size.length));
            CHECK(std::pair(value(printable, L"OriginWidth"), value(printable, L"OriginHeight")) ==
                  turned(area.left, area.top));
            CHECK(std::pair(value(printable, L"ExtentWidth"), value(printable, L"ExtentHeight")) ==
                  turned(area.right - area.left, area.bottom - area.top));
        }
    }
}

TEST_CASE("a single-function printer without a media library writes the medium of its paper source, film as thin") {
    const ComApartment apartment;
    const TestSettings test(DeviceModel::Colour);
    test.device().kind = DeviceKind::Sfp;
    test.device().enabled.Clear(FlagId::MediaLibrary);
    // The kind and the flag set above are inputs from which the context derives its features.
    // These two lines make sure that the case really runs on the combination it is about.
    REQUIRE(test.context().has(FeatureId::SingleFunctionDevice));
    REQUIRE_FALSE(test.context().has(FeatureId::SfpMediaLibrary));

    const XmlDocument document = CapabilitiesOf(L"<f:Feature name='k:PageMediaType'/>");
    KeywordSet owner{test.context(), test.manager()};
    PCPskPageMediaType type(owner);
    REQUIRE(type.Initialize(Capabilities(*document)));

    test.settings().source.setMedia(MediaId::Plain);
    // The medium of the source is plain in both rows. The selection alone makes the difference, so
    // "Thin" must come from the film selection and not from the stored medium.
    for (const auto& [selection, option] :
         {std::pair{PaperSelection::AllPages, L"Plain"}, std::pair{PaperSelection::Transparency, L"Thin"}}) {
        CAPTURE(int(selection));
        test.settings().source.selection = selection;
        // The ticket begins with an option that neither row expects, so the check passes only if
        // writing replaced it.
        const XmlDocument ticket = MakeTicket(FeatureXml(L"k:PageMediaType", L"k:AutoSelect"));
        type.WriteToTicket(Ticket(*ticket));
        CHECK(Ticket(*ticket).GetTicketOption(L"PageMediaType") == option);
    }
}

}  // namespace
}  // namespace velmo
