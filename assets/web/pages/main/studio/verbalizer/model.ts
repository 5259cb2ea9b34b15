export const PROVIDERS = {
  Auto: "Automatisch",
  LocalOllama: "Ollama",
  OpenAiCompatible: "OpenAI-kompatibler Server",
  HalvoGatewayProxy: "Halvo-Gateway",
  DeterministicNative: "Kein Modell",
};

export type Provider = keyof typeof PROVIDERS;

export interface ModelConfig {
  provider: Provider;
  model_id: string;
  ollama_endpoint: string;
  openai_compat_endpoint: string;
  halvo_proxy_endpoint: string;
  api_key: string;
  temperature: number;
  timeout_ms: number;
  scrub_pii_before_remote: boolean;
  enforce_local_in_strict_company_mode: boolean;
}
