import { Dialog, Form, Grid, NumberField, Segmented, Select, useFields } from "@kit";
import type { Game, GameSettings } from "./game";

const COLORS = { white: "Weiß", black: "Schwarz" };

const OPENINGS: Record<string, string> = {
  "": "Grundstellung",
  italian: "Italienische Partie",
  sicilian: "Sizilianische Verteidigung",
  fegatello: "Fegatello-Angriff",
  elephant_trap: "Damengambit: Elefantenfalle",
};

export function NewGameDialog({ game, onClose }: { game: Game; onClose(): void }) {
  const { user_color, user_elo, available_difficulties: levels, move_history_san: played } = game.view;
  const form = useFields<GameSettings>({ difficulty: game.level, user_color, user_elo, preset_id: "" });
  const start = async () => (await game.start(form.values)) && onClose();
  return (
    <Dialog title="Neue Partie" onClose={onClose}>
      <Form submit="Partie starten" request={game.request} onSubmit={start}>
        <div class="levels" role="radiogroup" aria-label="Spielstärke von Oxel">
          {levels.map((level) => (
            <label>
              <input
                type="radio"
                name="level"
                checked={level.id === form.values.difficulty}
                onChange={() => form.set({ difficulty: level.id })}
              />
              <span>
                <strong>{level.label_de}</strong> <span class="muted small">{level.badge_de}</span>
                <span class="field-hint">{level.description_de}</span>
              </span>
            </label>
          ))}
        </div>
        <Segmented label="Deine Farbe" options={COLORS} {...form.bind("user_color")} />
        <Grid min={200}>
          <Select label="Eröffnung" options={OPENINGS} {...form.bind("preset_id")} />
          <NumberField label="Deine Elo-Zahl" integer min={800} max={2850} {...form.bind("user_elo")} />
        </Grid>
        {!game.isOver && played.length > 0 && <p class="muted small">Die laufende Partie wird dabei verworfen.</p>}
      </Form>
    </Dialog>
  );
}
