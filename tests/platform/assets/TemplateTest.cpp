/*
 * Spawns scene objects from XML text, copies them and loads assets, then checks the references,
 * event actions and error messages that result. The types declared here are samples whose Describe
 * functions give the names by which XML attributes and child elements reach their fields. Asset
 * files are written through game.WriteAsset before the spawn or load that reads them. Actions are
 * heard through Probe: Take returns the notes made so far and empties the list, so a test calls it
 * once beforehand to drop earlier ones.
 */
#include "platform/assets/AssetReference.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/types/Values.h"
#include "support/Game.h"
#include "support/Probe.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The trailing underscore is there because default is a keyword. XML writes the value as
// "default", and error messages list it that way too.
enum class Corner { topLeft, default_ };

// A plain part with no identity of its own: it is described but not registered, and exists just
// inside the fields of Charm and Bag.
struct Pocket {
    static void Describe(Type<Pocket>& type) {
        type.Field("weight", &Pocket::weight);
        type.Field("owner", &Pocket::owner);
    }

    float weight = 0;
    Ref<Probe> owner;
};

struct Charm : DataAsset {
    static void Describe(Type<Charm>& type) {
        type.Field("pockets", &Charm::pockets);
        type.Field("partner", &Charm::partner);
        type.Field("power", &Charm::power);
    }

    std::vector<Pocket> pockets;
    Ref<Charm> partner;
    int power = 1;
};
REGISTER_TYPE(Charm);

// Its fields cover different kinds of value: an enum, a scene reference, a keyed map, an owned
// part, a list of shared assets, an asset path and an event.
struct Bag final : Component {
    static void Describe(Type<Bag>& type) {
        type.Field("label", &Bag::label);
        type.Field("corner", &Bag::corner);
        type.Field("target", &Bag::target);
        type.Field("pockets", &Bag::pockets);
        type.Field("secret", &Bag::secret);
        type.Field("charms", &Bag::charms);
        type.Field("picture", &Bag::picture);
        type.Field("onFill", &Bag::onFill);
        type.Action("Aim", &Bag::Aim);
    }

    // The int is ignored, but it is part of the signature that XML must match: Bag.Aim(#Inner, 2)
    // binds, while Bag.Aim(#.) is refused.
    void Aim(Ref<SceneObject> object, int) { target = std::move(object); }

    std::string label;
    Corner corner = Corner::topLeft;
    Ref<SceneObject> target;
    // Keeps the order of insertion: with keys written as "z" and then "a", begin() is "z".
    OrderedMap<std::string, Pocket> pockets;
    // Copying a Bag must make a new Pocket here, not share the pointer.
    std::shared_ptr<Pocket> secret;
    std::vector<Ref<Charm>> charms;
    AssetReference picture;
    Event<std::string> onFill;
};
REGISTER_TYPE(Bag);

using Templates = BareGameTest;

}  // namespace

TEST_F(Templates, ACopyRefersToItsOwnPartsAndKeepsOnlyBoundActions) {
    const auto original =
        game.SpawnXml(R"xml(<Bag name="Bag" corner="default" onFill="#Inner:Probe.Note; Bag.Aim(#Inner, 2)">
        <pockets><Pocket key="z" owner="#Inner"/><Pocket key="a" weight="2"/></pockets>
        <secret weight="5"/>
        <Probe name="Inner" active="false"/></Bag>)xml")
            ->GetComponent<Bag>();
    const auto outsider = Probe::Make("Outsider");
    // This reference leads out of the copied tree, so the copy must go on pointing at the same
    // outsider, whereas "z" must move on to the copy's own Inner.
    original->pockets["a"].owner = outsider;
    // Subscribed in code rather than bound in XML, so the copy must not take it over.
    original->onFill.Subscribe(outsider.Get(), &Probe::Note);

    const Ref<Bag> copy = Spawn(original, &original->Self());
    SceneObject& inner = copy->Self().At("Inner");
    // The new name tells the copy's Probe from the original's in the notes below.
    inner.SetName("Twin");
    EXPECT_EQ(copy->Name(), "Bag(Clone)");
    // TemplateName brings the name back to "Bag" however often the object was copied.
    EXPECT_EQ(TemplateName(Spawn(copy)->Name()), "Bag") << "a copy of a copy";
    EXPECT_EQ(copy->Self().ChildCount(), 1);
    EXPECT_EQ(copy->corner, Corner::default_);
    EXPECT_EQ(copy->pockets.begin()->second.owner, inner.GetComponent<Probe>());
    EXPECT_EQ(copy->pockets["a"].owner, outsider);
    EXPECT_NE(copy->secret, original->secret);
    EXPECT_EQ(copy->secret->weight, 5);

    Probe::Take();
    // Runs both actions bound in XML: Note on the copied Inner, and Aim on the copy itself, which
    // is what sets the target checked below.
    copy->onFill.Raise("filled");
    EXPECT_THAT(Probe::Take(), ElementsAre("Twin filled"));
    EXPECT_EQ(copy->target, &inner);
    // Clear removes what code subscribed, here the outsider, but leaves the XML actions, so Inner
    // still hears the next Raise.
    original->onFill.Clear();
    original->onFill.Raise("again");
    EXPECT_THAT(Probe::Take(), ElementsAre("Inner again"));
}

TEST_F(Templates, IncludesTakeArgumentsOverridesAndContent) {
    // The attributes of Template declare arguments with their defaults, and Content marks where
    // the children written by the including object go.
    game.WriteAsset("templates/Card.xml", R"xml(<Template title="none" stamp="">
        <Bag target="#Title" label="{title} {0}">
          <Probe onPoke="Probe.Note('a; b, c')"/>
          <Bag name="Title"/><Object name="Stamp" if="{stamp}"/><Object name="Body"><Content/></Object>
        </Bag></Template>)xml");
    // Here title is a declared argument, while corner is not and so becomes a field of the Bag at
    // the template's root. The Probe changes the one from the template instead of adding another,
    // and "+" appends its action to those already bound.
    const auto card = game.SpawnXml(R"xml(<Object name="Notes" template="templates/Card" title="notes" corner="default">
        <Probe onPoke="+Probe.Note(second)"/>
        <Override path="Title" label="changed" position="1 2" target="#Title"/>
        <Object name="Title" tag="mine"/></Object>)xml");

    EXPECT_EQ(card->Components().size(), 2u);
    // Only names of arguments are replaced, so {0} stays in the text for later formatting.
    EXPECT_EQ(card->GetComponent<Bag>()->label, "notes {0}");
    EXPECT_EQ(card->GetComponent<Bag>()->corner, Corner::default_);
    EXPECT_FALSE(card->Find("Stamp"));
    EXPECT_EQ(card->At("Title").LocalPosition(), Vec3(1, 2, 0));
    // Two objects are called Title. "#Title" written in the template means the template's own, and
    // "#Title" written in the Override means the caller's, which lies under Body.
    EXPECT_EQ(card->GetComponent<Bag>()->target, card->Find("Title"));
    EXPECT_EQ(card->At("Title").GetComponent<Bag>()->target, &card->At("Body/Title"));
    Probe::Take();
    card->GetComponent<Probe>()->onPoke.Raise();
    // Quotes keep the semicolon and the comma inside one argument, and the template's action runs
    // before the added one.
    EXPECT_THAT(Probe::Take(), ElementsAre("Notes a; b, c", "Notes second"));
}

TEST_F(Templates, AMistakeIsReportedWithFileAndLine) {
    game.WriteAsset("templates/Loop.xml", R"(<Object template="templates/Loop"/>)");
    // The bad value comes from the caller but fails in the template, so its error has to name both
    // files.
    game.WriteAsset("templates/Sized.xml", R"(<Template size="1"><Object scale="{size}"/></Template>)");
    // Pairs of a mistake and a part of the message it must give.
    const std::pair<std::string, std::string> cases[] = {
        {"<Bag name='A'></Box>", "mismatch"},
        {"<Bga/>", "no component \"Bga\""},
        {"<Bag lable='x'/>", "no field \"lable\""},
        {"<Bag label='x' label='y'/>", "given twice"},
        {"<Bag corner='middle'/>", "one of topLeft, default"},
        {"<Bag><secret weight='heavy'/></Bag>", "\"heavy\" is not a number"},
        {"<Bag target='#Nobody'/>", "\"#Nobody\" is not an object"},
        {"<Bag target='#Twin'/><Object name='Twin'/><Object name='Twin'/>", "just one object"},
        {"<Bag charms='#.'/>", "is not a Charm"},
        {"<Bag picture='../settings'/>", "not the path of an asset"},
        {"<Bag onFill='Bag.Empty'/>", "not an action of Bag"},
        {"<Bag onFill='Bag.Aim(#.)'/>", "with those arguments"},
        {"<Bag onFill='Probe.Note'/>", "within reach of a Probe"},
        {"<Object name='A' layer='Water'/>", "not a layer"},
        {"<Override path='Nobody'/>", "an object to override"},
        {"<Object template='templates/Loop'/>", "includes itself"},
        {"<Object template='templates/Sized' size='big'/>", "templates/Sized.xml:1"},
    };
    for (int number = 0; const auto& [mistake, message] : cases) {
        const std::string place = fmt::format("templates/Written {}.xml:3", ++number);
        try {
            game.SpawnXml("<Object>\n\n" + mistake + "\n</Object>");
            ADD_FAILURE() << mistake << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::AllOf(HasSubstr(message), HasSubstr(place)));
        }
    }
    // A spawn that fails halfway leaves nothing behind.
    EXPECT_EQ(World::TemplateRoot().ChildCount(), 0);
}

TEST_F(Templates, DataAssetsAreSharedMayFormCyclesAndCloneDeeply) {
    game.WriteAsset("resources/Charms/b.xml",
                    R"(<Charm partner="resources/Charms/a" power="4"><pockets><P weight="2"/></pockets></Charm>)");
    game.WriteAsset("resources/Charms/a.xml", R"(<Charm partner="resources/Charms/b"/>)");
    // Starts from b, so it inherits power 4, but replaces the partner with a Charm written in
    // place that belongs to c alone.
    game.WriteAsset("resources/Charms/c.xml",
                    R"(<Charm template="resources/Charms/b"><partner asset="Charm" power="9"/></Charm>)");
    const auto charms = game.SpawnXml(R"(<Bag charms="resources/Charms/*"/>)")->GetComponent<Bag>()->charms;
    // Compares references, so both ways of loading must give the same objects. They come sorted by
    // name, not in the order of writing: a, b, c.
    ASSERT_EQ(charms, Resources::LoadAll<Charm>("Charms"));
    // a leads to b and b back to a, so loading must cope with a partner that is still being read.
    EXPECT_EQ(charms.at(0)->partner->partner, charms[0]);
    EXPECT_EQ(std::pair(charms.at(2)->power, charms[2]->partner->power), std::pair(4, 9));

    // A copy of b: raising its weight from 2 to 3 must leave the shared asset at 2.
    const auto copy = CloneAsset(*charms[1]);
    *ValueView::Of(*copy).At("pockets[0].weight").As<float>() += 1;
    EXPECT_EQ(std::pair(copy->pockets[0].weight, charms[1]->pockets[0].weight), std::pair(3.0f, 2.0f));
    EXPECT_THROW(ValueView::Of(*copy).At("pockets[1].weight"), std::out_of_range);
}

TEST_F(Templates, LoadsByReferenceAreSharedAndAlwaysComplete) {
    game.WriteAsset("templates/Later.xml", "<Bag/>");
    const AssetReference reference{"templates/Later"};
    const auto owner = Probe::Make("Owner"), gone = Probe::Make("Gone");
    std::vector<std::string> heard;
    const auto hear = [&](const AssetHandle& load) {
        heard.push_back(load.Succeeded() ? load.Result<Bag>()->Name() : "failed");
    };
    reference.Load().Then(owner, hear);
    reference.Load().Then(gone, hear);
    AssetReference{"templates/Missing"}.Load().Then(owner, hear);
    // Removed while the load is pending, so its callback is dropped and "Later" is heard once, not
    // twice, after the step.
    gone->RemoveNow();
    // Callbacks wait for a step even when the file is small or missing, so callers need not expect
    // one inside Then.
    EXPECT_TRUE(heard.empty());
    game.Step();
    // The load is already complete, so this callback runs at once, with no further step.
    reference.Load().Then(owner, hear);
    EXPECT_THAT(heard, ElementsAre("Later", "failed", "Later"));
    // After a release the next Load starts afresh and is not done until a later step.
    reference.Release();
    EXPECT_FALSE(reference.Load().IsDone());
}
