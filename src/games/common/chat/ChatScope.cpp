/*
 * Gives the chat popup a context of its own, in which `ChatTable` means the table that the game's
 * scope names. It also passes the corner point down to popups among its direct children, whichever
 * of the two comes first.
 */
#include "games/common/chat/ChatScope.h"

#include "core/logging/MVK_Debug.h"
#include "games/common/chat/ChatMediators.h"
#include "games/common/chat/ChatPopup.h"
#include "platform/injection/Context.h"

namespace ostrel::games {
namespace {

class ChatContext : public Context {
public:
    ChatContext(std::shared_ptr<Injector> parent, ChatTable* table)
        : Context(std::move(parent))
        , table(table)
    {
    }

protected:
    void SetUpBindings() override
    {
        // Without a table nothing is bound, so the popup's views get no mediators from this
        // context.
        if (!table)
            return;
        // The game's table lives in the application's context, which outlives this one.
        injector->Share<ChatTable>(*table);
        BindChatPopup(mediationBinder);
    }

private:
    ChatTable* table;
};

} // namespace

std::unique_ptr<Context> ChatScope::CreateContext(std::shared_ptr<Injector> parent)
{
    ChatTable* table = nullptr;
    try {
        // Looked up before `parent` is moved into the new context below.
        table = &Table(*parent);
    } catch (const std::logic_error& unbound) {
        // As where a layout is drawn without its game.
        MVK_Debug::LogWarning(QString("<ChatScope/CreateContext> The chat stays off: ") + unbound.what());
    }
    return std::make_unique<ChatContext>(std::move(parent), table);
}

void ChatScope::SetCorner(QPointF point)
{
    // An unset corner equals no point, so a first value of (0, 0) still counts as a change and is
    // handed on.
    if (corner == point)
        return;
    corner = point;
    for (QQuickItem* child : childItems())
        HandOn(child);
    Q_EMIT CornerChanged();
}

void ChatScope::itemChange(ItemChange change, const ItemChangeData& value)
{
    ContextView::itemChange(change, value);
    // Reaches children added after the corner was set; `SetCorner` reaches those already there.
    if (change == ItemChildAddedChange)
        HandOn(value.item);
}

void ChatScope::HandOn(QQuickItem* child) const
{
    // While no corner has been set, the popup keeps its own.
    if (auto* popup = qobject_cast<ChatPopupView*>(child); popup && corner)
        popup->SetCorner(*corner);
}

} // namespace ostrel::games
