export interface GeoPack {
  region_title: string;
  h3_res5_id: string;
  size_bytes: number;
  is_pinned: boolean;
}

export interface GeoState {
  current_city_name: string;
  current_postal_code: string | null;
  current_lat: number;
  current_lng: number;
  current_intersection_id: string;
  current_h3_res12: string;
  detected_ip: string | null;
  location_source: string;
  pending_geo_query: string | null;
  mounted_packs: GeoPack[];
  total_mounted_bytes: number;
  volatile_overlays_count: number;
  prefetch_queue_h3_res5: string[];
  vault_locked_by_anti_tamper: boolean;
}

export interface GeoProps {
  state: GeoState;
  /** Posts to a route below /api/geo/ at the present time, and then brings `state` up to date. */
  send<Reply>(route: string, body?: object): Promise<Reply>;
}
