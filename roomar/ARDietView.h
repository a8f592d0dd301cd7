#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "roomar/ARTabView.h"

#include <string>

namespace ARKitMode {

// Feeding: two right foods and one wrong food drop in front of the dinosaur; the child picks
// one by keeping the gaze pointer on it, and the dinosaur walks its mouth to it and eats it,
// or grunts at a wrong one. The tab stays open with the food left until it is closed.
class ARDietView : public ARTabView {
public:
    static inline const std::string PlantResourceName = "ar_diet_plant";
    static inline const std::string MeatResourceName = "ar_diet_meat";
    static inline const std::string MeatPlantResourceName = "ar_diet_meat_plant";
    static inline const std::string FishResourceName = "ar_diet_fish";
    static inline const std::string SeaweedResourceName = "ar_diet_seaweed";
    static inline const std::string FishSeaweedResourceName = "ar_diet_fish_seaweed";
    static inline const std::string PlantEatingSFX = "ar_land_dino_grass_eating";
    static inline const std::string MeatEatingSFX = "ar_land_dino_meat_eating";
    static inline const std::string PlantMeatEatingSFX = "ar_land_dino_meat_plant_eating";
    static inline const std::string WaterDinoEatingSFX = "ar_water_dino_eating";
    static inline const std::string FOOD_LAYER = "food_item";
    static inline const std::string MOVER_NAME = "MoveToFoodLocHolder";
    static inline const std::string HELPER_1_PREF_KEY = "ARModeDietHelperAudio1";
    static inline const std::string HELPER_2_PREF_KEY = "ARModeDietHelperAudio2";
    static constexpr int HELPER_AUDIO_MAX_COUNT = 9;
    static constexpr float GAZE_RAY_LENGTH = 10000;
    static constexpr float DROP_HEIGHT = 2;
    static constexpr float EATING_SOUND_DELAY = 1.5f;

    // The right and the wrong food for a category and diet answer (exact text); empty for an
    // answer outside the table.
    struct Foods {
        std::string right;
        std::string wrong;
    };
    static Foods FoodsFor(Zentor::Dino::DinoCategory category, const std::string& dietAnswer);
    // The sound of eating the right food; empty for an answer outside the table.
    static std::string EatingSoundFor(Zentor::Dino::DinoCategory category, const std::string& dietAnswer);

    static bool& PlayedHelperAudio1();
    static bool& PlayedHelperAudio2();
    int touchCount = 0;
    RoutineSlot moveTowardsFood;
    engine::Ref<engine::GameObject> toMoveObject;
    bool movingToFood = false;
    std::string correctAnswer;
    bool isMatching = false;

    void InitView(std::shared_ptr<Zentor::Dino::DinoData> dinoData, DinoModelView* dinoModelView,
                  bool doLeftAlign) override;
    void HideView() override;

    void Start() override;
    void Update() override;

    void LoadFoodItems();
    void LoadFoodItem(const std::string& foodItemName, const engine::Vector3& toBeScale, bool takeScale);
    float PlayHelperAuido1();
    float PlayHelperAuido2();
    static bool TryGetTouchPosition(engine::Vector2& touchPosition);

private:
    engine::Routine LoadData();
    engine::Routine FallFromAbove(engine::Ref<engine::GameObject> obj, engine::Vector3 startPos, engine::Vector3 endPos);
    engine::Routine MoveToFood(engine::Ref<engine::GameObject> food);
    engine::Routine MoveTowardsNew(engine::Ref<engine::GameObject> objectToMove, engine::Vector3 newPos);
    void UpdateGaze();
    void UpdateTaps();
    // The holder goes back under the manager and the mover away.
    void ReleaseMover();
    // Back to looking for food.
    void EndFeeding();

    int m_iFoodsSpawned = 0;
};

}  // namespace ARKitMode
