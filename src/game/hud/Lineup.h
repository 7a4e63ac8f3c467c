#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lanehold {

/// One half of what the player takes into a battle, in the order chosen. The entries are indices of a table; their
/// names are kept in step in a list of the battle layer.
class Lineup {
public:
    /// How an entry looks to this player.
    struct Offer {
        std::string icon;
        /// For its slot, while its cell is out of view.
        std::string slotIcon;
        int level = 1;
        bool locked = false;
    };

    virtual ~Lineup() = default;

    /// Takes the profile's choice, without the entries that are unknown, repeated or one too many.
    void loadFromProfile();
    /// Does not save the profile.
    void storeInProfile() const;

    const std::vector<int>& getChosen() const { return chosen_; }
    bool isChosen(int index) const;
    /// Whether the battle would get nothing of this half.
    bool isEmpty() const { return battleNames().empty(); }
    /// False when the entry is in already, comes without being chosen, or there is no room.
    bool add(int index);
    void remove(int index);
    /// Adds the known ones of these names while there is room.
    void addByName(const std::vector<std::string>& names);

    virtual int countOffers() const = 0;
    /// Nothing for an entry that the profile or the upgrade table lacks.
    virtual std::optional<Offer> findOffer(int index) const = 0;
    /// Tells the early-unlock popup which entry is meant.
    virtual void aimEarlyUnlockAt(int index) const = 0;

protected:
    explicit Lineup(std::size_t limit) : limit_(limit) {}

private:
    /// The entry that every battle brings, which a choice of it would only keep out of a slot; empty for none.
    virtual std::string broughtAnyway() const { return {}; }
    bool isBroughtAnyway(int index) const;
    /// Empty for an unknown index.
    virtual std::string nameOf(int index) const = 0;
    /// Negative for an unknown name.
    virtual int indexOf(const std::string& name) const = 0;
    virtual std::vector<std::string>& battleNames() const = 0;
    virtual std::vector<int>& savedIndices() const = 0;
    virtual std::vector<std::string>& savedNames() const = 0;

    std::size_t limit_;
    std::vector<int> chosen_;
};

/// Entries of the trap list, named by their upgrade ids.
class TrapLineup : public Lineup {
public:
    static constexpr std::size_t kLimit = 4;
    TrapLineup() : Lineup(kLimit) {}

    int countOffers() const override;
    std::optional<Offer> findOffer(int index) const override;
    void aimEarlyUnlockAt(int index) const override;

private:
    /// The player's camp, which stands in every battle.
    std::string broughtAnyway() const override;
    std::string nameOf(int index) const override;
    int indexOf(const std::string& name) const override;
    std::vector<std::string>& battleNames() const override;
    std::vector<int>& savedIndices() const override;
    std::vector<std::string>& savedNames() const override;
};

/// Entries of the monster index, named by their types.
class SoldierLineup : public Lineup {
public:
    static constexpr std::size_t kLimit = 5;
    SoldierLineup() : Lineup(kLimit) {}

    int countOffers() const override;
    std::optional<Offer> findOffer(int index) const override;
    void aimEarlyUnlockAt(int index) const override;

private:
    std::string nameOf(int index) const override;
    int indexOf(const std::string& name) const override;
    std::vector<std::string>& battleNames() const override;
    std::vector<int>& savedIndices() const override;
    std::vector<std::string>& savedNames() const override;
};

}  // namespace lanehold
